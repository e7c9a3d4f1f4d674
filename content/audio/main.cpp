// zc_audio: records every sound of the game into the content folder: the
// music loop, the effects and the voice lines, in parallel.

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
using content::audio::VoiceLine;

// One sound to record. `make` renders and encodes only when it is called, so building the list
// costs no audio work; `work` is the folder where it may leave intermediate files.
struct SoundJob {
    std::string file;
    std::function<std::vector<std::uint8_t>(const std::filesystem::path& work)> make;
};

// The longest job first, so that it does not finish last on its own.
std::vector<SoundJob> soundJobs() {
    std::vector<SoundJob> jobs;
    jobs.push_back({"MUSIC.mp3", [](const std::filesystem::path& work) {
                        return content::audio::encodeMp3(content::audio::renderMusic(), work);
                    }});
    // Each job holds its own copy of the line and does not depend on the container it came from.
    for (const VoiceLine& line : content::audio::voiceLines())
        jobs.push_back({line.file, [line](const std::filesystem::path& work) {
                            return content::audio::speakLine(line, work);
                        }});
    // A reference is enough here, because effectSounds() returns a static vector that outlives the
    // jobs.
    for (const EffectSound& effect : content::audio::effectSounds())
        jobs.push_back({effect.file, [&effect](const std::filesystem::path& work) {
                            return content::audio::encodeMp3(content::audio::renderEffect(effect), work);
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
        // The encoder uses fixed file names such as synth.wav and encoded.mp3, so parallel jobs
        // would overwrite each other's files without a folder each.
        const std::filesystem::path work = scratch / std::to_string(index);
        // Catching inside the job lets the remaining sounds go on when one fails. The failure is
        // noted under the lock, since several workers may append at once.
        try {
            std::filesystem::create_directory(work);
            if (!output.write(job.file, job.make(work))) throw std::runtime_error("cannot write the file");
        } catch (const std::exception& error) {
            const std::lock_guard lock(failuresLock);
            failures.push_back(job.file + ": " + error.what());
        }
    });
    // With an error_code a failed removal does not throw, so the failures are still printed and
    // the exit code depends on the sounds alone.
    std::error_code ignored;
    std::filesystem::remove_all(scratch, ignored);

    for (const std::string& failure : failures)
        std::fprintf(stderr, "zc_audio: %s\n", failure.c_str());
    return failures.empty() ? 0 : 1;
}
