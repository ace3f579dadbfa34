# Makes the update package the update tests download, signed by the minisign tool: a ZIP archive
# holding this test program as its setup program. Run after each link of the tests:
#   cmake -DPROGRAM=<windows_tests.exe> -DFOLDER=<out> -DMINISIGN=<minisign> -DPYTHON=<python3>
#         -P <this file>
set(setup_name "zintaro-math-setup-1.0.6.exe")
set(content "${FOLDER}/content")
file(REMOVE_RECURSE "${content}")
file(MAKE_DIRECTORY "${content}")
file(COPY_FILE "${PROGRAM}" "${content}/${setup_name}")

if(NOT EXISTS "${FOLDER}/minisign.key")
  execute_process(
    COMMAND "${MINISIGN}" -G -W -f -p "${FOLDER}/minisign.pub" -s "${FOLDER}/minisign.key"
    OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
endif()
file(REMOVE "${FOLDER}/package.zip")
# As the packages are made for release: Python's zipfile writes each entry's sizes before its
# data; a streamed archive (sizes after the data) is refused as inconsistent.
execute_process(
  COMMAND "${PYTHON}" -m zipfile -c "${FOLDER}/package.zip" "${setup_name}"
  WORKING_DIRECTORY "${content}" COMMAND_ERROR_IS_FATAL ANY)
execute_process(
  COMMAND "${MINISIGN}" -S -s "${FOLDER}/minisign.key" -m "${FOLDER}/package.zip"
          -t "zintaro-math 1.0.6 windows-x86_64"
  OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
file(REMOVE_RECURSE "${content}")
