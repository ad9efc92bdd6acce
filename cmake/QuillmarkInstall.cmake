# What `cmake --install` puts under the prefix: the programs with their man
# pages, the recognition core as a library with its headers, a CMake package
# and a pkg-config file, and the dialog's desktop entry and icons. Also the
# Debian package (cpack -G DEB).
include(CMakePackageConfigHelpers)

set(QUILLMARK_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/Quillmark)
set(QUILLMARK_DOC_DIR ${CMAKE_INSTALL_DATAROOTDIR}/doc/quillmark)

# The programs: the command line, the dialog, and the tools that render glyphs
# from fonts and measure the recognition on them.
set(QUILLMARK_PROGRAMS quillmark-cli)
foreach(program quillmark quillmark-render quillmark-eval)
  if(TARGET ${program})
    list(APPEND QUILLMARK_PROGRAMS ${program})
  endif()
endforeach()
install(TARGETS ${QUILLMARK_PROGRAMS} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# The library, its headers and the CMake package.
install(TARGETS quillmark_recog EXPORT QuillmarkTargets
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
  INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(FILES ${PROJECT_SOURCE_DIR}/include/quillmark/quillmark.h DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/quillmark)
file(GLOB_RECURSE QUILLMARK_RECOG_HEADERS RELATIVE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/src/recog/*.h)
foreach(header IN LISTS QUILLMARK_RECOG_HEADERS)
  get_filename_component(directory ${header} DIRECTORY)
  install(FILES ${PROJECT_SOURCE_DIR}/src/${header} DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/quillmark/${directory})
endforeach()
install(EXPORT QuillmarkTargets NAMESPACE Quillmark:: DESTINATION ${QUILLMARK_CMAKE_DIR})
configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/QuillmarkConfig.cmake.in
  ${PROJECT_BINARY_DIR}/QuillmarkConfig.cmake INSTALL_DESTINATION ${QUILLMARK_CMAKE_DIR})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/QuillmarkConfigVersion.cmake
  COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/QuillmarkConfig.cmake ${PROJECT_BINARY_DIR}/QuillmarkConfigVersion.cmake
  DESTINATION ${QUILLMARK_CMAKE_DIR})

# pkg-config: the prefix is found from the .pc file's own place, so the same
# file serves `cmake --install --prefix P` and the Debian package.
file(RELATIVE_PATH QUILLMARK_PC_PREFIX_FROM_PCDIR /prefix/${CMAKE_INSTALL_LIBDIR}/pkgconfig /prefix)
string(REGEX REPLACE "/$" "" QUILLMARK_PC_PREFIX_FROM_PCDIR "${QUILLMARK_PC_PREFIX_FROM_PCDIR}")
configure_file(${PROJECT_SOURCE_DIR}/cmake/quillmark.pc.in ${PROJECT_BINARY_DIR}/quillmark.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/quillmark.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)

# Man pages, written by help2man from each program's --help and --version, so
# that they list the options the programs really have.
find_program(QUILLMARK_HELP2MAN help2man)
if(QUILLMARK_HELP2MAN)
  set(QUILLMARK_MAN_quillmark "recognise the printed letter in a black-and-white bitmap (dialog)")
  set(QUILLMARK_MAN_quillmark-cli "recognise the printed letter in black-and-white bitmaps")
  set(QUILLMARK_MAN_quillmark-render "render letters from fonts into 1-bit glyph bitmaps")
  set(QUILLMARK_MAN_quillmark-eval "measure the letter recognition's accuracy and speed on rendered glyphs")
  set(QUILLMARK_MAN_PAGES)
  foreach(program IN LISTS QUILLMARK_PROGRAMS)
    set(page ${PROJECT_BINARY_DIR}/man/${program}.1)
    add_custom_command(OUTPUT ${page}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/man
      COMMAND ${QUILLMARK_HELP2MAN} --no-info --no-discard-stderr
        --name=${QUILLMARK_MAN_${program}}
        --version-string=${PROJECT_VERSION}
        --include=${PROJECT_SOURCE_DIR}/cmake/man-common.h2m
        --output=${page} $<TARGET_FILE:${program}>
      DEPENDS ${program} ${PROJECT_SOURCE_DIR}/cmake/man-common.h2m
      COMMENT "Writing the man page of ${program}"
      VERBATIM)
    list(APPEND QUILLMARK_MAN_PAGES ${page})
  endforeach()
  add_custom_target(quillmark_man ALL DEPENDS ${QUILLMARK_MAN_PAGES})
  install(FILES ${QUILLMARK_MAN_PAGES} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
else()
  message(WARNING "help2man not found: no man pages are installed (apt-get install help2man)")
endif()

# The dialog in a desktop's menu, opening bitmaps, with its icon.
if(TARGET quillmark)
  install(FILES ${PROJECT_SOURCE_DIR}/cmake/quillmark.desktop DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/applications)
  install(FILES ${PROJECT_SOURCE_DIR}/src/app/resources/quillmark.svg
    DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/icons/hicolor/scalable/apps)
  install(DIRECTORY ${PROJECT_BINARY_DIR}/icons/ DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/icons/hicolor)
endif()

install(FILES ${PROJECT_SOURCE_DIR}/README.md ${PROJECT_SOURCE_DIR}/CHANGELOG.md DESTINATION ${QUILLMARK_DOC_DIR})
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${QUILLMARK_DOC_DIR} RENAME copyright)

include(${PROJECT_SOURCE_DIR}/cmake/QuillmarkPackage.cmake)
