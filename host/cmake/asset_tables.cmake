# embed_asset_table(<function> <folder, file or ""> <output variable>): a generated source that
# defines the asset table returned by <function>, made by the embed_assets tool. Expects
# `generated_dir`, `embed_assets_command` (the tool: a target or a path) and
# `embed_assets_depends` (what it is built by).
function(embed_asset_table function input output_var)
  set(output "${generated_dir}/${function}.cpp")
  if(input STREQUAL "")
    set(inputs "")
  elseif(IS_DIRECTORY "${input}")
    file(GLOB_RECURSE inputs CONFIGURE_DEPENDS "${input}/*")
  else()
    set(inputs "${input}")
  endif()
  add_custom_command(
    OUTPUT "${output}"
    COMMAND ${embed_assets_command} ${function} "${output}" ${input}
    DEPENDS ${embed_assets_depends} ${inputs}
    COMMENT "Embedding ${function}"
    VERBATIM)
  set(${output_var} "${output}" PARENT_SCOPE)
endfunction()
