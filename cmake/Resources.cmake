# The target `resources` copies all that the game loads beside the programs, and
# `cmake --install` puts the same files in share/flourfling. The list of them, with their sizes
# and checksums, and the English texts, are compiled into the game as well, so that it can tell
# at launch that one is missing or damaged.

set(copiedResources)
set(shippedNames)

function(add_resource source name)
    add_custom_command(
        OUTPUT ${PROJECT_BINARY_DIR}/${name}
        COMMAND ${CMAKE_COMMAND} -E copy ${source} ${PROJECT_BINARY_DIR}/${name}
        DEPENDS ${source}
        COMMENT "Copying ${name}")
    set(copiedResources ${copiedResources} ${PROJECT_BINARY_DIR}/${name} PARENT_SCOPE)
    set(shippedNames ${shippedNames} ${name} PARENT_SCOPE)
    cmake_path(GET name PARENT_PATH folder)
    install(FILES ${source} DESTINATION share/flourfling/${folder})
endfunction()

macro(add_font package path)
    set(font /usr/share/fonts/${path})
    if(NOT EXISTS ${font})
        message(FATAL_ERROR "${font} is missing: install the package ${package}")
    endif()
    cmake_path(GET font FILENAME fontName)
    add_resource(${font} fonts/${fontName})
    install(FILES /usr/share/doc/${package}/copyright
        DESTINATION share/doc/flourfling/licences RENAME ${package}.txt)
endmacro()

file(GLOB_RECURSE names CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} assets/* audio/* lang/*)
foreach(name ${names} particle_texture.json settings.json)
    add_resource(${PROJECT_SOURCE_DIR}/${name} ${name})
endforeach()

add_font(fonts-cabinsketch truetype/cabinsketch/CabinSketch-Bold.ttf)
add_font(fonts-comic-neue opentype/comic-neue/ComicNeue-Bold.otf)
add_font(fonts-dustin truetype/dustin/Domestic_Manners.ttf)
add_font(fonts-kaushanscript opentype/kaushanscript/KaushanScript-Regular.otf)
add_font(fonts-leckerli-one truetype/leckerli-one/LeckerliOne-Regular.ttf)
add_font(fonts-sil-andikanewbasic truetype/andikanewbasic/AndikaNewBasic-R.ttf)

# The list is made after the copying, from the copies, so that each file's size and checksum are
# those of the bytes that ship. Its maker needs nothing of the game, and is built for this alone.
add_executable(list_shipped_files tools/list_shipped_files/main.cpp)
target_link_libraries(list_shipped_files PRIVATE fmt::fmt PkgConfig::DEFLATE)
list(JOIN shippedNames "\n" shippedNameLines)
set(shippedNamesFile ${PROJECT_BINARY_DIR}/shipped_names.txt)
file(CONFIGURE OUTPUT ${shippedNamesFile} CONTENT "${shippedNameLines}\n")
set(shippedFilesSource ${PROJECT_BINARY_DIR}/shipped_files.cpp)
add_custom_command(
    OUTPUT ${shippedFilesSource}
    COMMAND list_shipped_files ${PROJECT_BINARY_DIR} ${shippedNamesFile} ${shippedFilesSource}
    DEPENDS list_shipped_files ${shippedNamesFile} ${copiedResources}
    COMMENT "Listing the shipped files")
add_custom_target(resources DEPENDS ${copiedResources} ${shippedFilesSource})

install(FILES cmake/flourfling.desktop DESTINATION share/applications)
install(FILES assets/icon.png DESTINATION share/icons/hicolor/256x256/apps RENAME flourfling.png)
