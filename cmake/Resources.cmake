# The target `resources` copies all that the game loads beside the programs, and
# `cmake --install` puts the same files in share/flourfling.

set(copiedResources)

function(add_resource source name)
    add_custom_command(
        OUTPUT ${PROJECT_BINARY_DIR}/${name}
        COMMAND ${CMAKE_COMMAND} -E copy ${source} ${PROJECT_BINARY_DIR}/${name}
        DEPENDS ${source}
        COMMENT "Copying ${name}")
    set(copiedResources ${copiedResources} ${PROJECT_BINARY_DIR}/${name} PARENT_SCOPE)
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

add_custom_target(resources DEPENDS ${copiedResources})

install(FILES cmake/flourfling.desktop DESTINATION share/applications)
install(FILES assets/icon.png DESTINATION share/icons/hicolor/256x256/apps RENAME flourfling.png)
