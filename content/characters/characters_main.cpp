// zc_characters OUTPUT_FOLDER: writes the animated character of every fruit
// and vegetable level ("%s.json", "%s.atlas" and its page, named after the
// level's animation). Exits with 1, naming each level, when a character
// cannot be laid out to fit its level.

#include "content/characters/character_model.h"
#include "content/common/output.h"
#include "content/common/parallel.h"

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
        const Job& job = jobs[static_cast<size_t>(i)];
        try {
            content::writeCharacterFiles(output, content::makeCharacter(job.category, *job.level));
        } catch (const std::exception& error) {
            const std::lock_guard<std::mutex> lock(errorsLock);
            errors.push_back(error.what());
        }
    });
    for (const std::string& error : errors)
        std::fprintf(stderr, "zc_characters: %s\n", error.c_str());
    return errors.empty() ? 0 : 1;
}
