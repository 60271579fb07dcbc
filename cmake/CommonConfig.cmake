# Settings every target of the project shares.
add_library(velomira_common INTERFACE)
target_compile_features(velomira_common INTERFACE cxx_std_20)
target_compile_options(velomira_common INTERFACE -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wno-sign-conversion)
target_compile_definitions(velomira_common INTERFACE
  QT_NO_CAST_FROM_ASCII
  QT_NO_CAST_TO_ASCII
  QT_NO_NARROWING_CONVERSIONS_IN_CONNECT
  QT_DISABLE_DEPRECATED_BEFORE=0x060400)
target_include_directories(velomira_common INTERFACE ${PROJECT_SOURCE_DIR})
# The team's builds (the Makefile's) turn this on, so a warning stops them. Off by default: a
# packager's compiler may warn where ours does not, and that must not fail a release build.
option(VELOMIRA_WERROR "Treat compiler warnings as errors" OFF)
if(VELOMIRA_WERROR)
  target_compile_options(velomira_common INTERFACE -Werror)
endif()
set(CMAKE_AUTOMOC ON)

# A second build folder runs every test under AddressSanitizer and UndefinedBehaviorSanitizer.
option(VELOMIRA_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
if(VELOMIRA_SANITIZE)
  set(sanitize_flags -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_compile_options(velomira_common INTERFACE ${sanitize_flags})
  target_link_options(velomira_common INTERFACE ${sanitize_flags})
endif()

# Debian's hardening flags (dpkg-buildflags with hardening=+all; the compiler makes PIE itself).
# Not with the sanitizers: fortified calls would skip AddressSanitizer's checks of the same calls.
# Fortifying needs the optimiser, and -U first spares a warning where the compiler sets it already.
if(NOT VELOMIRA_SANITIZE)
  target_compile_options(velomira_common INTERFACE -fstack-protector-strong -Wformat -Werror=format-security)
  target_compile_options(velomira_common INTERFACE -Wdate-time
    $<$<NOT:$<CONFIG:Debug>>:-U_FORTIFY_SOURCE> $<$<NOT:$<CONFIG:Debug>>:-D_FORTIFY_SOURCE=2>)
  target_link_options(velomira_common INTERFACE LINKER:-z,relro LINKER:-z,now)
endif()

# libFuzzer needs coverage from the libraries under test too, not only from the fuzz targets.
if(VELOMIRA_FUZZ)
  target_compile_options(velomira_common INTERFACE -fsanitize=fuzzer-no-link)
endif()
