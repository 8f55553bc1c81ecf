# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a language's .ts file is out of date: lupdate, run over every
# source into a copy, finds a text the file lacks, or the file holds a text
# no source has any more, or a text without its translation.
#   cmake -DLUPDATE=... -DSOURCE_DIR=... "-DTS_FILES=A.ts;B.ts" -DWORK_DIR=... "-DOPTIONS=..."
#         -P CheckTranslations.cmake
file(GLOB_RECURSE sources "${SOURCE_DIR}/*.cpp" "${SOURCE_DIR}/*.h")

# lupdate silently passes over a text whose context is not a literal.
foreach(source ${sources})
  file(STRINGS "${source}" calls REGEX "Tr(Screen)?\\([ ]*[A-Za-z_][A-Za-z_0-9:]*[ ]*,[ ]*\"")
  if(calls)
    message(FATAL_ERROR "${source}: a translated text needs its context as a literal: ${calls}")
  endif()
endforeach()
file(MAKE_DIRECTORY "${WORK_DIR}")
separate_arguments(options UNIX_COMMAND "${OPTIONS}")
foreach(TS_FILE ${TS_FILES})
  get_filename_component(name "${TS_FILE}" NAME)
  set(copy "${WORK_DIR}/${name}")
  file(COPY_FILE "${TS_FILE}" "${copy}")
  execute_process(COMMAND "${LUPDATE}" ${options} ${sources} -ts "${copy}"
    OUTPUT_VARIABLE output ERROR_VARIABLE output RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "lupdate failed:\n${output}")
  endif()
  if(NOT output MATCHES "Found ([0-9]+) source text\\(s\\) \\(([0-9]+) new")
    message(FATAL_ERROR "lupdate said nothing about the texts it found:\n${output}")
  endif()
  set(found ${CMAKE_MATCH_1})
  set(new ${CMAKE_MATCH_2})
  file(READ "${TS_FILE}" kept)
  string(REGEX MATCHALL "<message>" messages "${kept}")
  list(LENGTH messages count)
  string(REGEX MATCHALL "<source>[^<]*</source>[ \n]*<translation type=\"unfinished\">" untranslated
    "${kept}")
  if(NOT new EQUAL 0 OR NOT count EQUAL found OR untranslated)
    message(FATAL_ERROR "${TS_FILE} is out of date: the sources have ${found} texts, ${new} of "
      "them not in the file, which holds ${count}; untranslated: ${untranslated}\n"
      "Update it with: cmake --build BUILD --target update_translations, then translate.")
  endif()
  message(STATUS "${name}: ${count} texts, all in the file and translated")
endforeach()
