cmake_minimum_required(VERSION 3.25)
# Installs the build into PREFIX and checks that the program, its picture, the desktop
# entry and its icon land where the desktop and the program look for them.
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

if(NOT EXISTS ${PREFIX}/${BINDIR}/corvane)
    message(FATAL_ERROR "the program is not in ${BINDIR}")
endif()

file(SHA256 ${SOURCE_DIR}/resources/NMR.png picture)
foreach(copy ${PROGRAM_DIR}/NMR.png ${PREFIX}/${DATADIR}/corvane/NMR.png
             ${PREFIX}/${DATADIR}/icons/hicolor/64x64/apps/corvane.png)
    if(NOT EXISTS ${copy})
        message(FATAL_ERROR "missing: ${copy}")
    endif()
    file(SHA256 ${copy} copied)
    if(NOT copied STREQUAL picture)
        message(FATAL_ERROR "not the picture from resources/: ${copy}")
    endif()
endforeach()

set(entry ${PREFIX}/${DATADIR}/applications/corvane.desktop)
if(NOT EXISTS ${entry})
    message(FATAL_ERROR "missing: ${entry}")
endif()
file(STRINGS ${entry} lines)
foreach(line "Exec=corvane" "Icon=corvane" "Type=Application")
    if(NOT line IN_LIST lines)
        message(FATAL_ERROR "${entry} lacks ${line}")
    endif()
endforeach()
