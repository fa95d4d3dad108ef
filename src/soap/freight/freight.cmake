# A SOAP client's generated sources: written at build time from its model (in the
# freight model's notation) by the one generator into the build tree, compiled
# into the client's module.
set(SOAP_MODEL_DIR ${CMAKE_SOURCE_DIR}/src/soap/freight/model)
set(SOAP_GEN ${SOAP_MODEL_DIR}/gen_freight.py)
set(SOAP_GEN_OUT ${CMAKE_BINARY_DIR}/generated)
find_package(Python3 REQUIRED COMPONENTS Interpreter)

function(erp_soap_client target model)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${model} ${SOAP_GEN}
               ${SOAP_MODEL_DIR}/freight_model.py)
  execute_process(COMMAND ${Python3_EXECUTABLE} -B ${SOAP_GEN} --list ${model} ${SOAP_GEN_OUT}
                  OUTPUT_VARIABLE outputs RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "gen_freight.py could not read ${model}")
  endif()
  string(REPLACE "\n" ";" outputs "${outputs}")
  list(FILTER outputs EXCLUDE REGEX "^$")
  get_filename_component(name ${model} NAME)
  add_custom_command(OUTPUT ${outputs}
                     COMMAND ${Python3_EXECUTABLE} -B ${SOAP_GEN} ${model} ${SOAP_GEN_OUT}
                     DEPENDS ${model} ${SOAP_GEN} ${SOAP_MODEL_DIR}/freight_model.py
                     COMMENT "Generating the SOAP client of ${name}")
  set(sources ${outputs})
  list(FILTER sources INCLUDE REGEX "\\.(cpp|h)$")
  target_sources(${target} PRIVATE ${sources})
  target_include_directories(${target} PUBLIC ${SOAP_GEN_OUT})
  set_source_files_properties(${sources} PROPERTIES SKIP_AUTOMOC ON)
endfunction()

erp_soap_client(erp_soap_freight ${SOAP_MODEL_DIR}/freight.model)
set(FREIGHT_XSD_DIR ${SOAP_GEN_OUT}/soap/freight/xsd CACHE INTERNAL "")
