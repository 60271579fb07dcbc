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
# A warning stops the build; only a compiler the project is not built with here may turn this off.
option(VELOMIRA_WERROR "Treat compiler warnings as errors" ON)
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

# libFuzzer needs coverage from the libraries under test too, not only from the fuzz targets.
if(VELOMIRA_FUZZ)
  target_compile_options(velomira_common INTERFACE -fsanitize=fuzzer-no-link)
endif()
