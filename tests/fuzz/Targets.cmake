# Each fuzz target and the product sources it takes apart; shared by the libFuzzer build
# and by the regression runs of `make test`.
set(FUZZ_DIR ${CMAKE_CURRENT_LIST_DIR})
set(FUZZ_ROOT ${CMAKE_CURRENT_LIST_DIR}/../..)
set(FUZZ_TARGETS apply-counters split-path prompt-strings script-parser)
set(FUZZ_apply-counters_SOURCES ${FUZZ_DIR}/FuzzApplyCounters.cpp ${FUZZ_ROOT}/core/format/ApplyCounters.cpp
    ${FUZZ_ROOT}/core/format/FormatTokens.cpp)
set(FUZZ_split-path_SOURCES ${FUZZ_DIR}/FuzzSplitPath.cpp ${FUZZ_ROOT}/core/text/SplitPath.cpp
    ${FUZZ_ROOT}/core/text/PathText.cpp)
set(FUZZ_prompt-strings_SOURCES ${FUZZ_DIR}/FuzzPromptStrings.cpp ${FUZZ_ROOT}/core/format/PromptStrings.cpp
    ${FUZZ_ROOT}/core/format/NameToken.cpp ${FUZZ_ROOT}/core/format/FormatTokens.cpp)
set(FUZZ_script-parser_SOURCES ${FUZZ_DIR}/FuzzScriptParser.cpp ${FUZZ_ROOT}/tests/scenario-runner/ScriptParser.cpp)
