#include "harness/temp_folder.hpp"
#include "platform/graphics/pictures.hpp"
#include "support/files.hpp"

#include <gmock/gmock.h>

namespace flourfling {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

TEST(PicturesTest, TheDoubleLiesBesideItsPicture) {
    const std::vector<std::pair<std::string_view, std::string_view>> cases{
        {"assets/fork.png", "assets/fork@2x.png"},
        {"assets/tutorials/tutorial01.jpg", "assets/tutorials/tutorial01@2x.jpg"},
        {"assets/v1.2/plain", "assets/v1.2/plain@2x"},
    };
    for (const auto& [path, twice] : cases) {
        EXPECT_EQ(doubleOf(path), twice);
    }
}

/// A resource folder that holds fork.png and whatever is put beside it as its double.
struct ForkFolder {
    explicit ForkFolder(std::string_view twice) {
        fs::create_directories(folder.path() / "assets");
        fs::copy_file(sourceFile("assets/fork.png"), folder.path() / "assets/fork.png");
        if (!twice.empty()) {
            writeFile(folder.path() / "assets/fork@2x.png", twice);
        }
    }

    TempFolder folder;
    Resources resources{folder.path()};
};

TEST(PicturesTest, APictureHasItsSizeInPointsFromEitherSet) {
    const ForkFolder fork(readFile(sourceFile("assets/fork@2x.png")).value());
    for (const auto& [output, density] : {std::pair{PixelSize{1366, 768}, 1},
                                          {PixelSize{1920, 1080}, 2},
                                          {PixelSize{2560, 1440}, 2}}) {
        const Renderer renderer(output);
        Pictures pictures(fork.resources, renderer);
        const Picture picture = pictures.load("assets/fork.png");
        EXPECT_EQ(picture->density, density) << output.width;
        EXPECT_EQ(toVec2(picture->size), (Vec2{120, 300})) << output.width;
    }
}

TEST(PicturesTest, AMissingOrBrokenDoubleIsRefusedByName) {
    const std::string twice = readFile(sourceFile("assets/fork@2x.png")).value();
    for (const std::string_view content :
         {std::string_view{}, std::string_view(twice).substr(0, 90),
          std::string_view("not a picture")}) {
        const ForkFolder fork(content);
        const Renderer renderer({2560, 1440});
        Pictures pictures(fork.resources, renderer);
        try {
            pictures.load("assets/fork.png");
            pictures.finishLoading();
            ADD_FAILURE() << "a double of " << content.size() << " bytes was taken";
        } catch (const Error& error) {
            EXPECT_THAT(error.what(), HasSubstr("assets/fork@2x.png"));
        }
    }
}

} // namespace
} // namespace flourfling
