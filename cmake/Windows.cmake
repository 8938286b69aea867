# Windows: fiscarel.dll as the accounting and ERP programs load it.
set_target_properties(fiscarel PROPERTIES PREFIX "")
if(CMAKE_SIZEOF_VOID_P EQUAL 4)
  # The stdcall exports carry their decorated names (Registro0000@56), which
  # C callers bind through the import library; Delphi, VB6, C# and
  # GetProcAddress ask for the plain name, exported beside it.
  target_link_options(fiscarel PRIVATE -Wl,--add-stdcall-alias)
endif()

if(FISCAREL_TESTS AND NOT TARGET GTest::gtest)
  # No prebuilt GoogleTest for the target: build it from the sources of the
  # googletest package. The tests are listed at test time, under Wine.
  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  add_subdirectory(/usr/src/googletest/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
  set(CMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE PRE_TEST)
endif()

# The tests and the tool's logic call the exports from the static library,
# not through the DLL's import table.
target_compile_definitions(fiscarel_interno INTERFACE FISCAREL_ESTATICA)
target_compile_definitions(fiscarel_ferramenta PRIVATE FISCAREL_ESTATICA)
