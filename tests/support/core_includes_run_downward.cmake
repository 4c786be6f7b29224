# Fails when a file of the core includes a header of a folder on a higher floor, and
# lists every such include. The core's folders stand in floors, lowest first; a folder
# may include its own headers and those of the floors below it. Two folders on one
# floor may include each other's headers only one way round.
cmake_policy(SET CMP0057 NEW)

set(pisos
  "base"
  "case"
  "app economics"
  "scheme"
  "runs exchange"
  "charts dialogs"
  "eps"
  "session")

# Includes that must run upward all the same, as "file: header", each with its reason
# in a comment above it. None at present.
set(admitidos)

set(piso 0)
foreach(nivel ${pisos})
  string(REPLACE " " ";" carpetas "${nivel}")
  foreach(c ${carpetas})
    set(piso_${c} ${piso})
  endforeach()
  math(EXPR piso "${piso} + 1")
endforeach()

set(fallas)
set(pares)
file(GLOB_RECURSE fuentes RELATIVE ${SRC} ${SRC}/*.h ${SRC}/*.cpp)
foreach(f ${fuentes})
  string(REGEX MATCH "^[^/]+" carpeta "${f}")
  if(carpeta STREQUAL f OR NOT DEFINED piso_${carpeta})
    list(APPEND fallas "${f}: its folder has no floor (add it to the floors of ${CMAKE_CURRENT_LIST_FILE})")
    continue()
  endif()
  file(STRINGS ${SRC}/${f} lineas REGEX "^[ \t]*#[ \t]*include[ \t]*\"core/")
  foreach(l ${lineas})
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"core/([^\"]+)\".*$" "\\1" cabecera "${l}")
    string(REGEX MATCH "^[^/]+" otra "${cabecera}")
    if(otra STREQUAL carpeta)
      continue()
    endif()
    if(otra STREQUAL cabecera OR NOT DEFINED piso_${otra})
      list(APPEND fallas "${f}: core/${cabecera} lies in no folder of the floors")
    elseif(piso_${otra} GREATER piso_${carpeta})
      if(NOT "${f}: core/${cabecera}" IN_LIST admitidos)
        list(APPEND fallas "${f}: core/${cabecera} (${carpeta} includes ${otra}, a higher floor)")
      endif()
    elseif(piso_${otra} EQUAL piso_${carpeta})
      list(APPEND pares "${carpeta}>${otra}")
      set(ejemplo_${carpeta}_${otra} "${f}: core/${cabecera}")
    endif()
  endforeach()
endforeach()

# Folders on one floor that include each other.
foreach(par ${pares})
  string(REPLACE ">" ";" ab "${par}")
  list(GET ab 0 a)
  list(GET ab 1 b)
  if("${b}>${a}" IN_LIST pares AND a STRLESS b)
    list(APPEND fallas "${ejemplo_${a}_${b}} and ${ejemplo_${b}_${a}} (${a} and ${b} include each other)")
  endif()
endforeach()

if(fallas)
  list(REMOVE_DUPLICATES fallas)
  list(JOIN fallas "\n  " texto)
  message(FATAL_ERROR "includes that run upward in the core:\n  ${texto}")
endif()
