# One include root per layer of the build: a folder holding only the headers that layer may
# include, each under its one spelling (`base/sizes.h`, `os/vio.h`, `present/window/machine.h`),
# as links to the sources. A layer's sources compile against their root alone, so an include
# from a folder the layer may not see fails with "No such file or directory".

# The spelling of a path of the sources: the path below src/, host/services/ or host/, and
# print/ as itself.
function(maze_header_spelling path out)
  string(REGEX REPLACE "^(src|host/services|host)/" "" spelling ${path})
  set(${out} ${spelling} PARENT_SCOPE)
endfunction()

# maze_include_root(LAYER PATH...): the root of LAYER at ${CMAKE_BINARY_DIR}/include_roots/LAYER,
# holding each PATH (a folder of the sources with every header under it, or one header).
function(maze_include_root layer)
  set(root ${CMAKE_BINARY_DIR}/include_roots/${layer})
  file(REMOVE_RECURSE ${root})
  file(MAKE_DIRECTORY ${root})
  foreach(path ${ARGN})
    set(source ${PROJECT_SOURCE_DIR}/${path})
    if(IS_DIRECTORY ${source})
      file(GLOB_RECURSE headers CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} ${source}/*.h)
    elseif(EXISTS ${source})
      set(headers ${path})
    else()
      message(FATAL_ERROR "The include root of ${layer} names ${path}, which does not exist")
    endif()
    foreach(header ${headers})
      maze_header_spelling(${header} spelling)
      get_filename_component(folder ${root}/${spelling} DIRECTORY)
      file(MAKE_DIRECTORY ${folder})
      file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${header} ${root}/${spelling} SYMBOLIC)
    endforeach()
  endforeach()
  set_property(GLOBAL PROPERTY MAZE_INCLUDE_ROOT_${layer} ${root})
endfunction()

# maze_compile_in_layer(TARGET LAYER): TARGET's own sources see LAYER's root and nothing else
# of the project; what links TARGET gets none of it.
function(maze_compile_in_layer target layer)
  get_property(root GLOBAL PROPERTY MAZE_INCLUDE_ROOT_${layer})
  if(NOT root)
    message(FATAL_ERROR "No include root for the layer ${layer}")
  endif()
  target_include_directories(${target} PRIVATE ${root})
endfunction()
