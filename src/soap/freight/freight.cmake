# The freight client's generated sources: written at build time from the model
# into the build tree, compiled into the module.
set(FREIGHT_MODEL ${CMAKE_SOURCE_DIR}/src/soap/freight/model/freight.model)
set(FREIGHT_GEN ${CMAKE_SOURCE_DIR}/src/soap/freight/model/gen_freight.py)
set(FREIGHT_OUT ${CMAKE_BINARY_DIR}/generated)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${FREIGHT_MODEL} ${FREIGHT_GEN}
             ${CMAKE_SOURCE_DIR}/src/soap/freight/model/freight_model.py)
find_package(Python3 REQUIRED COMPONENTS Interpreter)
execute_process(COMMAND ${Python3_EXECUTABLE} -B ${FREIGHT_GEN} --list ${FREIGHT_MODEL} ${FREIGHT_OUT}
                OUTPUT_VARIABLE freight_outputs RESULT_VARIABLE freight_rc)
if(NOT freight_rc EQUAL 0)
  message(FATAL_ERROR "gen_freight.py could not read the model")
endif()
string(REPLACE "\n" ";" freight_outputs "${freight_outputs}")
list(FILTER freight_outputs EXCLUDE REGEX "^$")
add_custom_command(OUTPUT ${freight_outputs}
                   COMMAND ${Python3_EXECUTABLE} -B ${FREIGHT_GEN} ${FREIGHT_MODEL} ${FREIGHT_OUT}
                   DEPENDS ${FREIGHT_MODEL} ${FREIGHT_GEN} ${CMAKE_SOURCE_DIR}/src/soap/freight/model/freight_model.py
                   COMMENT "Generating the freight client from its model")
set(freight_sources ${freight_outputs})
list(FILTER freight_sources INCLUDE REGEX "\\.(cpp|h)$")
target_sources(erp_soap_freight PRIVATE ${freight_sources})
target_include_directories(erp_soap_freight PUBLIC ${FREIGHT_OUT})
set_source_files_properties(${freight_sources} PROPERTIES SKIP_AUTOMOC ON)
set(FREIGHT_XSD_DIR ${FREIGHT_OUT}/soap/freight/xsd CACHE INTERNAL "")
