# Runs at install time, when CMAKE_INSTALL_PREFIX is the prefix really installed to
# (DESTDIR, as CPack uses it, is added by file(INSTALL) on its own).
function(velomira_full_path out dir)
  if(IS_ABSOLUTE "${dir}")
    set(${out} "${dir}" PARENT_SCOPE)
  else()
    get_filename_component(prefix "${CMAKE_INSTALL_PREFIX}" ABSOLUTE)
    set(${out} "${prefix}/${dir}" PARENT_SCOPE)
  endif()
endfunction()

velomira_full_path(bindir "${VELOMIRA_BINDIR}")
velomira_full_path(libexecdir "${VELOMIRA_LIBEXECDIR}/velomira36")
velomira_full_path(applicationsdir "${VELOMIRA_DATADIR}/applications")
set(VELOMIRA_BINARY "${bindir}/velomira36")
set(VELOMIRA_LAUNCHER "${libexecdir}/start-in-home")

# One stage folder per destination, so installs to several prefixes at once cannot mix.
string(MD5 tag "$ENV{DESTDIR}|${VELOMIRA_LAUNCHER}")
set(stage "${VELOMIRA_DIST_STAGE}/${tag}")
configure_file("${VELOMIRA_DIST_SOURCE}/start-in-home.in" "${stage}/start-in-home" @ONLY)
configure_file("${VELOMIRA_DIST_SOURCE}/${VELOMIRA_APP_ID}.desktop.in" "${stage}/${VELOMIRA_APP_ID}.desktop" @ONLY)
file(INSTALL DESTINATION "${libexecdir}" TYPE PROGRAM FILES "${stage}/start-in-home")
file(INSTALL DESTINATION "${applicationsdir}" TYPE FILE FILES "${stage}/${VELOMIRA_APP_ID}.desktop")
