# Precompiled headers: one for the library modules and programs, one for the
# test and benchmark programs (the same headers plus GoogleTest). Each is
# compiled once, by its owner target, and reused by every other target of its
# kind (REUSE_FROM), so a clean build parses Qt's headers twice instead of in
# every file.
#
# GCC takes a precompiled header only under the options it was made with; a
# target whose options differ fails with -Winvalid-pch instead of silently
# parsing the headers again.
set(ERP_PCH_HEADER ${CMAKE_SOURCE_DIR}/cmake/pch/Common.h)

if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  add_compile_options($<$<COMPILE_LANGUAGE:CXX>:-Werror=invalid-pch>)
  # The compiler cache hashes the precompiled header instead of skipping the
  # file (with the sloppiness set in the launcher, CMakeLists.txt).
  add_compile_options($<$<COMPILE_LANGUAGE:CXX>:-fpch-preprocess>)
endif()

# The owner of the modules' header: a target of no code of its own. GCC refuses
# the header in a file that lacks a macro the header was made with, so the
# owner has only the definitions every module has (Qt6::Core's) and takes the
# other libraries' include folders without their QT_*_LIB definitions; a module
# may define more, which the header's code does not look at.
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/erp_pch_stub.cpp CONTENT "// compiles the precompiled header\n")
add_library(erp_pch OBJECT ${CMAKE_BINARY_DIR}/erp_pch_stub.cpp)
target_link_libraries(erp_pch PRIVATE Qt6::Core)
foreach(lib Qt6::Gui Qt6::Widgets PkgConfig::PQ)
  target_include_directories(erp_pch SYSTEM PRIVATE $<TARGET_PROPERTY:${lib},INTERFACE_INCLUDE_DIRECTORIES>)
endforeach()
set_target_properties(erp_pch PROPERTIES AUTOMOC OFF)
target_precompile_headers(erp_pch PRIVATE ${ERP_PCH_HEADER})

# erp_use_pch(target): the modules' header (libraries and the host program).
function(erp_use_pch target)
  target_precompile_headers(${target} REUSE_FROM erp_pch)
endfunction()

# erp_own_test_pch(target): the tests' header, compiled by the test harness
# (every test and benchmark program links it, so has its definitions).
function(erp_own_test_pch target)
  target_precompile_headers(${target} PRIVATE ${ERP_PCH_HEADER} <gtest/gtest.h> <gmock/gmock.h>)
endfunction()

# erp_use_test_pch(target): a test or benchmark program.
function(erp_use_test_pch target)
  target_precompile_headers(${target} REUSE_FROM erp_test_support)
endfunction()
