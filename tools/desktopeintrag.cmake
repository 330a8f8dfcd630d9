# Install step: writes the desktop's menu entry into the installed folder,
# pointing at the executable and the icon where they were installed.
set(ordner "${CMAKE_INSTALL_PREFIX}")
# Inside a quoted Exec argument, \ " ` and $ are escaped by a backslash, and
# every backslash of the result once more for the desktop file's string rules.
string(REGEX REPLACE "([\\\\\"`$])" "\\\\\\1" exec "${ordner}/QuorvelRTCW")
string(REPLACE "\\" "\\\\" exec "${exec}")
string(REPLACE "%" "%%" exec "${exec}")
set(EXEC "\"${exec}\"")
string(REPLACE "\\" "\\\\" SYMBOL "${ordner}/quorvelrtcw.png")
set(ziel "$ENV{DESTDIR}${ordner}/quorvelrtcw.desktop")
message(STATUS "Installing: ${ziel}")
configure_file("${CMAKE_CURRENT_LIST_DIR}/quorvelrtcw.desktop.in" "${ziel}" @ONLY)
