# Helpers that turn the source folders into targets without per-file lists.
set(ERP_MODULES "" CACHE INTERNAL "")

# erp_module(name folder DEPS ...): every .cpp/.h directly in the folder; a
# subfolder is a module of its own.
function(erp_module name folder)
  cmake_parse_arguments(M "" "" "DEPS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS
       ${CMAKE_SOURCE_DIR}/${folder}/*.cpp ${CMAKE_SOURCE_DIR}/${folder}/*.h)
  set(has_cpp FALSE)
  foreach(s ${srcs})
    if(s MATCHES "\\.cpp$")
      set(has_cpp TRUE)
    endif()
  endforeach()
  if(has_cpp)
    add_library(erp_${name} STATIC ${srcs})
  else()
    add_library(erp_${name} INTERFACE)
  endif()
  if(has_cpp)
    target_include_directories(erp_${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(erp_${name} PUBLIC ${M_DEPS})
    erp_use_pch(erp_${name})
  else()
    target_include_directories(erp_${name} INTERFACE ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(erp_${name} INTERFACE ${M_DEPS})
  endif()
  set(ERP_MODULES ${ERP_MODULES} erp_${name} CACHE INTERNAL "")
  set(ERP_MODULE_DIR_${name} ${folder} CACHE INTERNAL "")
endfunction()

# The modules with code of their own (static libraries), into `var`.
function(erp_static_modules var)
  set(whole "")
  foreach(m ${ERP_MODULES})
    get_target_property(t ${m} TYPE)
    if(t STREQUAL "STATIC_LIBRARY")
      list(APPEND whole ${m})
    endif()
  endforeach()
  set(${var} ${whole} PARENT_SCOPE)
endfunction()

# The shared library the host loads: every module, whole.
function(erp_library name)
  file(WRITE ${CMAKE_BINARY_DIR}/erp_library_stub.cpp "// the library is its modules\n")
  add_library(${name} SHARED ${CMAKE_BINARY_DIR}/erp_library_stub.cpp)
  erp_static_modules(whole)
  target_link_libraries(${name} PRIVATE -Wl,--whole-archive ${whole} -Wl,--no-whole-archive)
  foreach(m ${ERP_MODULES})
    get_target_property(t ${m} TYPE)
    if(NOT t STREQUAL "STATIC_LIBRARY")
      target_link_libraries(${name} PRIVATE ${m})
    endif()
  endforeach()
  set_target_properties(${name} PROPERTIES OUTPUT_NAME ${name}
                        LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
endfunction()

# The host stand-in: loads the library with dlopen, so it links only what the
# host itself owns.
function(erp_host_app name folder)
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS
       ${CMAKE_SOURCE_DIR}/${folder}/*.cpp ${CMAKE_SOURCE_DIR}/${folder}/*.h)
  if(srcs)
    add_executable(${name} ${srcs})
    target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/app)
    # The host shares the declarations of its forms with the library, so it
    # links it too; the exports are still reached through dlopen/dlsym.
    target_link_libraries(${name} PRIVATE K40213_QV52704 Qt6::Widgets Qt6::PrintSupport Qt6::Network PkgConfig::PQ ${CMAKE_DL_LIBS})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
    add_dependencies(${name} K40213_QV52704)
    erp_use_pch(${name})
  endif()
endfunction()
