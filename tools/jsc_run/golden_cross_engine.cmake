# Bundles page/golden/golden.ts, runs it in Node and in JavaScriptCore, and
# fails unless both print exactly the lines of the committed reference
# page/golden/reference.txt. A change of that output changes players' cards, so
# the reference changes only on purpose: with UPDATE=ON (`make golden-reference`)
# the script writes the reference instead, once both engines agree.
# Inputs: NODE, JSC_RUN, PAGE_DIR, WORK_DIR; optional UPDATE.
foreach(var NODE JSC_RUN PAGE_DIR WORK_DIR)
  if(NOT DEFINED ${var} OR "${${var}}" STREQUAL "")
    message(FATAL_ERROR "golden_cross_engine: ${var} is not set")
  endif()
endforeach()

file(MAKE_DIRECTORY "${WORK_DIR}")
set(bundle "${WORK_DIR}/golden.js")
set(reference "${PAGE_DIR}/golden/reference.txt")

execute_process(
  COMMAND "${NODE}" scripts/bundle-script.mjs golden/golden.ts "${bundle}"
  WORKING_DIRECTORY "${PAGE_DIR}"
  RESULT_VARIABLE bundled)
if(NOT bundled EQUAL 0)
  message(FATAL_ERROR "bundling the golden script failed (${bundled})")
endif()

foreach(engine node jsc)
  if(engine STREQUAL "node")
    set(runner "${NODE}")
  else()
    set(runner "${JSC_RUN}")
  endif()
  execute_process(
    COMMAND "${runner}" "${bundle}"
    OUTPUT_FILE "${WORK_DIR}/golden.${engine}.txt"
    ERROR_VARIABLE errors
    RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "the golden script failed in ${engine} (${status}):\n${errors}")
  endif()
endforeach()

# The start of a unified diff of file a against file b.
function(first_differences a_file b_file out)
  execute_process(
    COMMAND diff -u "${a_file}" "${b_file}"
    OUTPUT_VARIABLE diff_text)
  string(LENGTH "${diff_text}" length)
  if(length GREATER 3000)
    string(SUBSTRING "${diff_text}" 0 3000 diff_text)
    string(APPEND diff_text "\n...")
  endif()
  set(${out} "${diff_text}" PARENT_SCOPE)
endfunction()

execute_process(
  COMMAND "${CMAKE_COMMAND}" -E compare_files "${WORK_DIR}/golden.node.txt" "${WORK_DIR}/golden.jsc.txt"
  RESULT_VARIABLE engines_differ)
if(NOT engines_differ EQUAL 0)
  first_differences("${WORK_DIR}/golden.node.txt" "${WORK_DIR}/golden.jsc.txt" report)
  message(NOTICE "${report}")
  message(FATAL_ERROR "Node and JavaScriptCore disagree (the diff above; outputs in ${WORK_DIR})")
endif()

if(UPDATE)
  file(COPY_FILE "${WORK_DIR}/golden.node.txt" "${reference}")
  message(STATUS "golden: wrote ${reference}; review its diff before committing it")
  return()
endif()

if(NOT EXISTS "${reference}")
  message(FATAL_ERROR "the golden reference ${reference} is missing; write it with `make golden-reference`")
endif()
execute_process(
  COMMAND "${CMAKE_COMMAND}" -E compare_files "${reference}" "${WORK_DIR}/golden.node.txt"
  RESULT_VARIABLE changed)
if(NOT changed EQUAL 0)
  first_differences("${reference}" "${WORK_DIR}/golden.node.txt" report)
  message(NOTICE "${report}")
  message(FATAL_ERROR
    "the golden output differs from the committed reference (the diff above): players' cards would change.\n"
    "Full output: ${WORK_DIR}/golden.node.txt (`diff -u ${reference} ${WORK_DIR}/golden.node.txt`).\n"
    "If the change is intended, run `make golden-reference` and commit page/golden/reference.txt.")
endif()
message(STATUS "golden: Node, JavaScriptCore and the reference agree")
