# The two packages of the Windows build, both made by ALL beside quillfold.exe: the
# portable .zip (the program and the README in one folder) and the per-user installer
# made by NSIS (res/win32/installer.nsi.in).
find_program(QUILLFOLD_MAKENSIS makensis REQUIRED NO_CMAKE_FIND_ROOT_PATH)

set(package_name quillfold-${PROJECT_VERSION}-win64)
set(QUILLFOLD_EXE $<TARGET_FILE:quillfold>)
set(zip ${CMAKE_BINARY_DIR}/${package_name}.zip)
set(zip_dir ${CMAKE_CURRENT_BINARY_DIR}/zip)
add_custom_command(OUTPUT ${zip}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${zip_dir}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${zip_dir}/${package_name}
  COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:quillfold> ${CMAKE_SOURCE_DIR}/README.md ${zip_dir}/${package_name}
  COMMAND ${CMAKE_COMMAND} -E chdir ${zip_dir} ${CMAKE_COMMAND} -E tar cf ${zip} --format=zip ${package_name}
  DEPENDS quillfold ${CMAKE_SOURCE_DIR}/README.md
  COMMENT "Packing ${package_name}.zip")
add_custom_target(quillfold-zip ALL DEPENDS ${zip})

set(QUILLFOLD_SETUP ${CMAKE_BINARY_DIR}/quillfold-${PROJECT_VERSION}-setup.exe)
set(QUILLFOLD_VERSION_QUAD ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.${PROJECT_VERSION_PATCH}.0)
set(QUILLFOLD_ICO ${CMAKE_BINARY_DIR}/res/win32/quillfold.ico)
configure_file(${CMAKE_SOURCE_DIR}/res/win32/installer.nsi.in ${CMAKE_CURRENT_BINARY_DIR}/installer.nsi.in @ONLY)
file(GENERATE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/installer.nsi INPUT ${CMAKE_CURRENT_BINARY_DIR}/installer.nsi.in)
add_custom_command(OUTPUT ${QUILLFOLD_SETUP}
  COMMAND ${QUILLFOLD_MAKENSIS} -V2 -NOCD ${CMAKE_CURRENT_BINARY_DIR}/installer.nsi
  DEPENDS quillfold ${CMAKE_CURRENT_BINARY_DIR}/installer.nsi
  COMMENT "Making the installer quillfold-${PROJECT_VERSION}-setup.exe")
add_custom_target(quillfold-setup ALL DEPENDS ${QUILLFOLD_SETUP})
