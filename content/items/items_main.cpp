// zc_items OUTPUT_FOLDER: draws every fruit and vegetable level's puzzle
// pictures to fit the level catalogues. Exits with 1, naming each level, when
// a level cannot be drawn to fit (for example a home outside its item).

#include "content/common/output.h"
#include "content/common/parallel.h"
#include "content/items/level_pictures.h"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <mutex>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    const content::Output output = content::Output::fromArgs(argc, argv);
    struct Job {
        content::Category category;
        const zanthorel::LevelEntry* level;
    };
    std::vector<Job> jobs;
    for (const auto& level : zanthorel::fruitLevels())
        jobs.push_back({content::Category::Fruit, &level});
    for (const auto& level : zanthorel::vegetableLevels())
        jobs.push_back({content::Category::Vegetable, &level});

    std::mutex errorsLock;
    std::vector<std::string> errors;
    content::parallelFor(static_cast<int>(jobs.size()), [&](int i) {
        try {
            content::writeLevelPictures(output, jobs[static_cast<size_t>(i)].category,
                                        *jobs[static_cast<size_t>(i)].level);
        } catch (const std::exception& error) {
            const std::lock_guard<std::mutex> lock(errorsLock);
            errors.push_back(error.what());
        }
    });
    std::sort(errors.begin(), errors.end());
    for (const std::string& error : errors)
        std::fprintf(stderr, "zc_items: %s\n", error.c_str());
    return errors.empty() ? 0 : 1;
}
