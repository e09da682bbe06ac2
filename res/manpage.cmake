# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the manual page orvane.1 from what the program itself says to
# --help, so the page lists the same command line forms:
#   cmake -DPROGRAM=path/to/orvane -DVERSION=x.y.z -DDATE=yyyy-mm-dd \
#         -DMANUAL=path/of/the/manual -DOUTPUT=orvane.1 -P manpage.cmake
foreach(var PROGRAM VERSION DATE MANUAL OUTPUT)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "manpage.cmake: -D${var}= is missing")
  endif()
endforeach()

# In English, whatever the language of the one who builds.
execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C.UTF-8 LANG=C.UTF-8 LANGUAGE=
                        ${PROGRAM} --help
                OUTPUT_VARIABLE help RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT help MATCHES "^Usage: ")
  message(FATAL_ERROR "manpage.cmake: ${PROGRAM} --help failed (${status}): ${help}")
endif()

# Plain text for troff: backslashes and minus signs escaped, and no line
# that starts with a control character.
string(REPLACE "\\" "\\e" help "${help}")
string(REPLACE "-" "\\-" help "${help}")
string(REGEX REPLACE "(^|\n)([.'])" "\\1\\\\&\\2" help "${help}")

# The forms of the command line come first, then a blank line and the text about them.
string(FIND "${help}" "\n\n" split)
string(SUBSTRING "${help}" 0 ${split} forms)
math(EXPR about_start "${split} + 2")
string(SUBSTRING "${help}" ${about_start} -1 about)
string(REGEX REPLACE "^Usage: " "" forms "${forms}")
string(REGEX REPLACE "\n +" "\n" forms "${forms}")
string(STRIP "${about}" about)

file(WRITE ${OUTPUT} ".TH ORVANE 1 \"${DATE}\" \"Orvane ${VERSION}\" \"User Commands\"
.SH NAME
orvane \\- personal alarm and reminder manager
.SH SYNOPSIS
.nf
${forms}
.fi
.SH DESCRIPTION
${about}
.PP
Orvane waits in the notification area. When an alarm comes due its window comes up,
the alarm sound plays, the tray icon flashes and a popup offers to remind you again later.
Help > Help Topics opens its manual, ${MANUAL}.
.SH FILES
.TP
.I $XDG_CONFIG_HOME/Quillmar/Orvane.ini
The settings.
.TP
.I $XDG_DATA_HOME/Quillmar/Orvane/Orvane.ovd
The data file of a first start.
.TP
.I $XDG_CONFIG_HOME/autostart/com.quillmar.orvane.desktop
The entry that starts Orvane at login (Options > General > Start at login).
")
