# Every text the sources mark (ZELTO_TEXT, tr) has its entry in the
# translation template and a finished translation in each language: lupdate
# run over copies of the .ts files must leave them as they are, and no
# translation may be unfinished. Run: cmake -DLUPDATE=... -DSOURCES=<list
# file> -DTRANSLATIONS=<folder> -DWORK=<folder> -P translations_current.cmake
file(READ "${SOURCES}" sources)
file(GLOB ts_files "${TRANSLATIONS}/zelto*.ts")
if(NOT ts_files)
  message(FATAL_ERROR "no .ts file in ${TRANSLATIONS}")
endif()
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
set(failed "")
foreach(ts IN LISTS ts_files)
  get_filename_component(name "${ts}" NAME)
  file(COPY "${ts}" DESTINATION "${WORK}")
  execute_process(
    COMMAND "${LUPDATE}" ${sources} -tr-function-alias QT_TRANSLATE_NOOP=ZELTO_TEXT -no-obsolete
            -locations none -silent -ts "${WORK}/${name}"
    RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "lupdate failed on ${name}")
  endif()
  file(READ "${ts}" before)
  file(READ "${WORK}/${name}" after)
  if(NOT before STREQUAL after)
    list(APPEND failed "${name} lacks texts of the sources (cmake --build build --target update_translations)")
  endif()
  if(NOT name STREQUAL "zelto.ts" AND after MATCHES "type=\"unfinished\"")
    list(APPEND failed "${name} has unfinished translations")
  endif()
endforeach()
if(failed)
  string(REPLACE ";" "\n" failed "${failed}")
  message(FATAL_ERROR "${failed}")
endif()
