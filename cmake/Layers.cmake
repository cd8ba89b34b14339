# Each folder of the product is one layer, and a layer may use only the layers below it:
#   core      the C++ standard library and POSIX
#   dialog    core; it declares the window port and the list control that its handlers
#             work through (CExDlg is still a QDialog, so its header reaches ui/qt)
#   ui/qt     dialog, core, res and Qt: defines the port and the list control for Qt
#   app       dialog, ui/qt and all below them
# The link libraries say what a layer may call; this check says what it may include, so a
# header of a higher layer (or a Qt header in the core) fails the configure step with the
# file that includes it.
function(quillfold_check_layer folder)
  cmake_parse_arguments(LAYER "NO_QT" "" "MAY_INCLUDE" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.h ${CMAKE_SOURCE_DIR}/${folder}/*.cpp)
  set(allowed ${folder} ${LAYER_MAY_INCLUDE})
  foreach(source ${sources})
    file(STRINGS ${source} includes REGEX "^[ \t]*#[ \t]*include")
    foreach(line ${includes})
      if(line MATCHES "#[ \t]*include[ \t]+\"([A-Za-z_/]+)/[^/\"]+\"")
        # A folder's own sub-folders belong to it: ui may include ui/qt.
        set(included ${CMAKE_MATCH_1})
        set(found FALSE)
        foreach(layer ${allowed})
          if(included STREQUAL layer OR included MATCHES "^${layer}/")
            set(found TRUE)
          endif()
        endforeach()
        if(NOT found)
          message(FATAL_ERROR "${source}: the ${folder} layer may not include ${included}/ (${line})")
        endif()
      elseif(LAYER_NO_QT AND line MATCHES "#[ \t]*include[ \t]+<Q")
        message(FATAL_ERROR "${source}: the ${folder} layer is Qt-free (${line})")
      endif()
    endforeach()
  endforeach()
endfunction()
