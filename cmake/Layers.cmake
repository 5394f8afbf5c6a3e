# Each folder of src/ is one library, and a library reaches the headers of the libraries it
# links and no others. Its include root holds links to its own folder's headers only (not to
# those of the folders below it, which are libraries of their own), so that an include against
# the layering fails to compile instead of linking by luck.
#
#   setup_layer(TARGET FOLDER)   FOLDER relative to src/, e.g. "install" or "platform/sim"
function(setup_layer target folder)
  set(root ${PROJECT_BINARY_DIR}/layers/${target})
  file(REMOVE_RECURSE ${root})
  file(MAKE_DIRECTORY ${root}/${folder})
  file(GLOB headers CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${folder}/*.h)
  foreach(header ${headers})
    get_filename_component(name ${header} NAME)
    file(CREATE_LINK ${header} ${root}/${folder}/${name} SYMBOLIC)
  endforeach()
  target_include_directories(${target} PUBLIC ${root})
endfunction()
