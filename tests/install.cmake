# cmake --install into a temporary prefix, then the installed game started
# from another folder (tests/install/install_test.sh).
add_test(NAME install.InstalledGameFindsItsDataAndKeepsItsSave
         COMMAND ${CMAKE_CURRENT_LIST_DIR}/install/install_test.sh ${CMAKE_BINARY_DIR})
set_tests_properties(install.InstalledGameFindsItsDataAndKeepsItsSave PROPERTIES
  SKIP_RETURN_CODE 77 TIMEOUT 300 RUN_SERIAL TRUE LABELS install)
