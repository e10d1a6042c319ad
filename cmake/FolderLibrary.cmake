# add_folder_library(NAME [PUBLIC ...] [PRIVATE ...])
#
# Makes a library of the folder NAME, linked as given. Its headers are included as "NAME/...",
# through an include directory that holds that folder alone, so including a folder that a target
# does not link to fails to compile.
function(add_folder_library name)
    set(folder ${CMAKE_CURRENT_SOURCE_DIR}/${name})
    set(includes ${PROJECT_BINARY_DIR}/include/${name})
    file(MAKE_DIRECTORY ${includes})
    file(CREATE_LINK ${folder} ${includes}/${name} SYMBOLIC)

    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${includes})
    target_link_libraries(${name} ${ARGN})
endfunction()
