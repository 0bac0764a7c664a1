# Bundles page/golden/golden.ts, runs it in Node and in JavaScriptCore and
# fails unless both print exactly the same lines.
# Inputs: NODE, JSC_RUN, PAGE_DIR, WORK_DIR.
foreach(var NODE JSC_RUN PAGE_DIR WORK_DIR)
  if(NOT DEFINED ${var} OR "${${var}}" STREQUAL "")
    message(FATAL_ERROR "golden_cross_engine: ${var} is not set")
  endif()
endforeach()

file(MAKE_DIRECTORY "${WORK_DIR}")
set(bundle "${WORK_DIR}/golden.js")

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

execute_process(
  COMMAND "${CMAKE_COMMAND}" -E compare_files "${WORK_DIR}/golden.node.txt" "${WORK_DIR}/golden.jsc.txt"
  RESULT_VARIABLE differ)
if(differ EQUAL 0)
  file(STRINGS "${WORK_DIR}/golden.node.txt" lines)
  list(LENGTH lines count)
  message(STATUS "golden: ${count} lines identical in Node and JavaScriptCore")
  return()
endif()

# Name the first lines that differ.
file(STRINGS "${WORK_DIR}/golden.node.txt" node_lines)
file(STRINGS "${WORK_DIR}/golden.jsc.txt" jsc_lines)
list(LENGTH node_lines node_count)
list(LENGTH jsc_lines jsc_count)
set(report "")
set(shown 0)
math(EXPR last "${node_count} - 1")
foreach(i RANGE 0 ${last})
  if(i GREATER_EQUAL jsc_count)
    break()
  endif()
  list(GET node_lines ${i} a)
  list(GET jsc_lines ${i} b)
  if(NOT a STREQUAL b)
    math(EXPR line "${i} + 1")
    string(APPEND report "line ${line}\n  node: ${a}\n  jsc:  ${b}\n")
    math(EXPR shown "${shown} + 1")
    if(shown EQUAL 5)
      break()
    endif()
  endif()
endforeach()
message(FATAL_ERROR "Node and JavaScriptCore disagree (${node_count} vs ${jsc_count} lines; outputs in ${WORK_DIR}):\n${report}")
