// zc_audio: records every sound of the game into the content folder: the
// music loop, the effects and the voice lines, in parallel. The voice lines
// are spoken in a few batches, one speech synthesiser run each, as its start
// (loading the voice) costs more than speaking a line.

#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

#include "content/audio/effects.h"
#include "content/audio/mp3_encoder.h"
#include "content/audio/music.h"
#include "content/audio/voice.h"
#include "content/audio/voice_lines.h"
#include "content/common/output.h"
#include "content/common/parallel.h"

namespace {

using content::audio::EffectSound;
using content::audio::EncodedSound;
using content::audio::VoiceLine;

// Enough batches to keep a few cores busy; the batches are fixed, so the
// files never depend on the number of threads.
constexpr std::size_t kVoiceBatches = 4;

struct SoundJob {
    std::string name; // for the error message
    std::function<std::vector<EncodedSound>(const std::filesystem::path& work)> make;
};

// The longest jobs first, so that none finishes last on its own.
std::vector<SoundJob> soundJobs() {
    std::vector<SoundJob> jobs;
    jobs.push_back({"MUSIC.mp3", [](const std::filesystem::path& work) {
                        return std::vector<EncodedSound>{
                            {"MUSIC.mp3", content::audio::encodeMp3(content::audio::renderMusic(), work)}};
                    }});
    const std::vector<VoiceLine> lines = content::audio::voiceLines();
    for (std::size_t b = 0; b < kVoiceBatches; ++b) {
        std::vector<VoiceLine> batch;
        for (std::size_t i = b; i < lines.size(); i += kVoiceBatches)
            batch.push_back(lines[i]);
        jobs.push_back({"voice batch " + std::to_string(b + 1), [batch](const std::filesystem::path& work) {
                            return content::audio::speakLines(batch, work);
                        }});
    }
    for (const EffectSound& effect : content::audio::effectSounds())
        jobs.push_back(
            {effect.file, [&effect](const std::filesystem::path& work) {
                 return std::vector<EncodedSound>{
                     {effect.file, content::audio::encodeMp3(content::audio::renderEffect(effect), work)}};
             }});
    return jobs;
}

// A private scratch folder for the intermediate WAV files of all jobs.
std::filesystem::path makeScratchFolder() {
    // mkdtemp overwrites the six X's in place, which is why the string is mutable; on success it
    // holds the real folder name.
    std::string pattern = (std::filesystem::temp_directory_path() / "zc_audio.XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("cannot create a scratch folder in " + pattern);
    return pattern;
}

} // namespace

int main(int argc, char** argv) {
    const content::Output output = content::Output::fromArgs(argc, argv);
    const std::vector<SoundJob> jobs = soundJobs();
    const std::filesystem::path scratch = makeScratchFolder();

    std::mutex failuresLock;
    std::vector<std::string> failures;
    content::parallelFor(static_cast<int>(jobs.size()), [&](int index) {
        const SoundJob& job = jobs[static_cast<std::size_t>(index)];
        const std::filesystem::path work = scratch / std::to_string(index);
        try {
            std::filesystem::create_directory(work);
            for (const EncodedSound& sound : job.make(work))
                if (!output.write(sound.file, sound.mp3))
                    throw std::runtime_error("cannot write " + sound.file);
        } catch (const std::exception& error) {
            const std::lock_guard lock(failuresLock);
            failures.push_back(job.name + ": " + error.what());
        }
    });
    std::error_code ignored;
    std::filesystem::remove_all(scratch, ignored);

    for (const std::string& failure : failures)
        std::fprintf(stderr, "zc_audio: %s\n", failure.c_str());
    return failures.empty() ? 0 : 1;
}
