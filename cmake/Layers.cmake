# One library per folder, linked in layers without cycles (docs/ARCHITECTURE.md
# draws them). A library sees only its own folders and those of the libraries
# it builds on: its include path is a folder of links to exactly those, so an
# include of a higher layer fails to compile ("file not found"), and a call
# into a higher layer fails to link.

set(BEATLANE_LAYER_ROOT ${CMAKE_BINARY_DIR}/layers)

# beatlane_layer(<name> DIRS <folder>... [DEPS <library>...])
# Builds the .cpp files of the folders (relative to the repository root) into
# a static library that links DEPS. A folder that does not exist yet, or holds
# only headers, still gives a library (an interface one), so the layers above
# can link it; the build picks up its files when they appear.
function(beatlane_layer name)
  cmake_parse_arguments(PARSE_ARGV 1 L "" "" "DIRS;DEPS")

  # Everything this library may include: its own folders, then theirs.
  set(visible ${L_DIRS})
  foreach(dep ${L_DEPS})
    get_property(dep_visible GLOBAL PROPERTY BEATLANE_LAYER_VISIBLE_${dep})
    list(APPEND visible ${dep_visible})
  endforeach()
  list(REMOVE_DUPLICATES visible)
  set_property(GLOBAL PROPERTY BEATLANE_LAYER_VISIBLE_${name} ${visible})

  set(sources)
  set(headers)
  foreach(dir ${L_DIRS})
    file(GLOB_RECURSE dir_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
    file(GLOB_RECURSE dir_headers CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.h ${CMAKE_SOURCE_DIR}/${dir}/*.inl)
    list(APPEND sources ${dir_sources})
    list(APPEND headers ${dir_headers})
  endforeach()

  if(NOT L_DIRS)
    # An umbrella over other libraries.
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ${L_DEPS})
    return()
  endif()

  set(view ${BEATLANE_LAYER_ROOT}/${name})
  # Links left from an older table go (file(REMOVE) takes the link, never
  # what it points to).
  file(GLOB_RECURSE old_links LIST_DIRECTORIES true ${view}/*)
  foreach(link ${old_links})
    file(RELATIVE_PATH rel ${view} ${link})
    if(IS_SYMLINK ${link} AND NOT rel IN_LIST visible)
      file(REMOVE ${link})
    endif()
  endforeach()
  foreach(dir ${visible})
    get_filename_component(parent ${view}/${dir} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${dir} ${view}/${dir} SYMBOLIC)
  endforeach()

  # For the check that a library cannot see the folders above it.
  list(JOIN visible "," visible_text)
  set_property(GLOBAL APPEND PROPERTY BEATLANE_LAYER_MANIFEST "${name}|${view}|${visible_text}")

  if(sources)
    add_library(${name} STATIC ${sources} ${headers})
    target_include_directories(${name} PRIVATE ${view})
    target_link_libraries(${name} PUBLIC ${L_DEPS})
  else()
    add_library(${name} INTERFACE ${headers})
    target_link_libraries(${name} INTERFACE ${L_DEPS})
  endif()
endfunction()

# A test that proves the rule for every library built so far (call after the
# last layer): each folder a library may not see fails to include.
function(beatlane_layer_check)
  get_property(manifest GLOBAL PROPERTY BEATLANE_LAYER_MANIFEST)
  list(JOIN manifest "\n" text)
  file(WRITE ${BEATLANE_LAYER_ROOT}/manifest.txt "${text}\n")
  add_test(NAME LayerIncludeRule
           COMMAND ${CMAKE_COMMAND} -DMANIFEST=${BEATLANE_LAYER_ROOT}/manifest.txt -DSOURCE_DIR=${CMAKE_SOURCE_DIR}
                   -DWORK_DIR=${BEATLANE_LAYER_ROOT}/probes -DCXX=${CMAKE_CXX_COMPILER}
                   -P ${CMAKE_SOURCE_DIR}/cmake/CheckLayers.cmake)
endfunction()
