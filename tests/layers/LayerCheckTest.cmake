# The layer check against every spelling of an include that a compiler accepts: a small
# tree with a low layer (Qt-free, with a Qt part of its own below it), a high layer above
# it, a folder outside the layers and a stand-in for Qt's include folders. Each case puts
# one file into the low layer and asks whether the check finds a breach.
#   cmake -D WORK_DIR=<empty folder> -P LayerCheckTest.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/Layers.cmake)

set(tree ${WORK_DIR}/tree)
set(qt ${WORK_DIR}/qt)
file(REMOVE_RECURSE ${WORK_DIR})
file(WRITE ${tree}/low/A.h "#pragma once\n")
file(WRITE ${tree}/low/qt/Widgets.h "#pragma once\n#include <QWidget>\n#include \"../A.h\"\n")
file(WRITE ${tree}/high/H.h "#pragma once\n#include \"low/A.h\"\n#include \"../low/A.h\"\n")
file(WRITE ${tree}/outside/T.h "#pragma once\n")
file(WRITE ${qt}/QtCore/QString "#include \"qstring.h\"\n")
file(WRITE ${qt}/QtCore/qstring.h "#pragma once\n")

quillfold_check_layer(low NO_QT)
quillfold_check_layer(low/qt MAY_INCLUDE low)
quillfold_check_layer(high MAY_INCLUDE low)

set(failures)
function(expect verdict source)
  file(WRITE ${tree}/low/Probe.cpp "${source}\n")
  quillfold_layer_breaches(breaches TREE ${tree} ROOTS ${tree} QT_DIRS ${qt} ${qt}/QtCore)
  if(verdict STREQUAL "breach" AND NOT breaches)
    set(failures ${failures} "no breach found in: ${source}" PARENT_SCOPE)
  elseif(verdict STREQUAL "clean" AND breaches)
    set(failures ${failures} "breach found in: ${source} -> ${breaches}" PARENT_SCOPE)
  endif()
endfunction()

# A higher layer's header, spelled every way that reaches it.
expect(breach [=[#include "high/H.h"]=])
expect(breach [=[#include "../high/H.h"]=])
expect(breach [=[#include <high/H.h>]=])
expect(breach [=[#include "./../high/H.h"]=])
expect(breach [=[#include "low/../high/H.h"]=])
expect(breach [=[#include "high//H.h"]=])
expect(breach [=[#include"high/H.h"]=])
expect(breach [=[   #   include <high/H.h>]=])
expect(breach [=[#include /* the view */ "high/H.h" // and more]=])
expect(breach [=[#/**/include "high/H.h"]=])
expect(breach [=[%:include "high/H.h"]=])
expect(breach [=[#include_next <high/H.h>]=])
expect(breach [=[#import "high/H.h"]=])
expect(breach [=[#include "..\high\H.h"]=])
expect(breach [=[#include "High/H.h"]=])
expect(breach "#include \\\n  \"high/H.h\"")
expect(breach [=[#include "high/NotWrittenYet.h"]=])
expect(breach "#include \"${tree}/high/H.h\"")
# A deeper layer is a layer of its own, and a folder outside the layers is no layer.
expect(breach [=[#include "qt/Widgets.h"]=])
expect(breach [=[#include "../outside/T.h"]=])
# A name that only a macro gives cannot be followed.
expect(breach [=[#include HIGH_HEADER]=])
# Qt, in a Qt-free layer.
expect(breach [=[#include <QString>]=])
expect(breach [=[#include "QWidget"]=])
expect(breach [=[#include <QtCore/QString>]=])
expect(breach [=[#include <QtWidgets>]=])
expect(breach [=[#include <qstring.h>]=])
expect(breach "#include \"${qt}/QtCore/qstring.h\"")

# What the low layer may include.
expect(clean [=[#include "low/A.h"]=])
expect(clean [=[#include "A.h"]=])
expect(clean [=[#include "../low/A.h"]=])
expect(clean [=[#include <string>]=])
expect(clean [=[#include <queue>]=])
expect(clean [=[#include <sys/stat.h>]=])
expect(clean [=[// #include "high/H.h" is what the low layer never does]=])
expect(clean [=[#define HEADER_OF_A "low/A.h"]=])

if(failures)
  list(JOIN failures "\n" text)
  message(FATAL_ERROR "${text}")
endif()
