#!/usr/bin/python3
"""The voice check: how well a standard speech recogniser understands the
generated voice lines, and how loud every sound is.

    voice_check.py CONTENT_DIR VOICE_TABLE_TOOL [--jobs N]

VOICE_TABLE_TOOL is zc_voice_table (built with the content tools): it lists
every line, the lexicon and the target levels. The recogniser (Debian's
pocketsphinx with its US English model) picks each name among all the display
names, the lexicon's phones standing in for the words its dictionary lacks or
says otherwise; praise and instructions are heard with its open vocabulary and
scored by word error. Loudness and peaks come from ffmpeg's EBU R128 meter,
every file measured as the game plays it (on both speakers). Prints the
figures and exits 1 when a goal is missed: at least 95 % of the names heard
right, at most 30 % word error, every line within 1 LU of the voice level with
no peak above its ceiling, no lead-in over 50 ms and no line longer than the
time the game gives it.
"""

import argparse
import atexit
import multiprocessing
import os
import re
import shutil
import subprocess
import sys
import tempfile

from pocketsphinx import Decoder, get_model_path

MODEL = get_model_path()
DICTIONARY = os.path.join(MODEL, "cmudict-en-us.dict")
EFFECTS = ["fruit tap.mp3", "Vegetable tap.mp3", "other button.mp3", "fruit put.mp3", "Play Button.mp3",
           "vegetable & fruit break sparkle.mp3", "particle.mp3"]
RATE = 16000
NAME_GOAL, WORD_ERROR_GOAL, LOUDNESS_TOLERANCE, LEAD_GOAL = 0.95, 0.30, 1.0, 0.050


def read_table(tool):
    lines, lexicon, levels = [], {}, None
    for row in subprocess.run([tool], check=True, capture_output=True, text=True).stdout.splitlines():
        fields = row.split("\t")
        if fields[0] == "line":
            lines.append({"kind": fields[1], "file": fields[2], "text": fields[3], "seconds": float(fields[4])})
        elif fields[0] == "lexicon":
            lexicon[fields[1]] = re.sub(r"[0-9|]", "", fields[2]).split()
        elif fields[0] == "level":
            levels = {"voice": float(fields[1]), "music": float(fields[2]), "peak": float(fields[3])}
    return lines, lexicon, levels


def words_of(text):
    return re.sub(r"[^a-z' ]", " ", text.lower()).split()


def decode_pcm(path):
    return subprocess.run(["ffmpeg", "-v", "error", "-i", path, "-ac", "1", "-ar", str(RATE), "-f", "s16le", "-"],
                          check=True, capture_output=True).stdout


def in_quiet(pcm):
    """The line with half a second of quiet on either side, as a listener
    hears it: the recogniser sets its noise floor from the first frames."""
    quiet = bytes(RATE)  # 0.5 s of 16-bit samples
    return quiet + pcm + quiet


def loudness(path):
    """Integrated loudness (LUFS) and sample peak (dBFS) as played on both
    speakers: the game's mixer copies a mono sound to each at full level."""
    channels = subprocess.run(["ffprobe", "-v", "error", "-select_streams", "a:0", "-show_entries",
                               "stream=channels", "-of", "csv=p=0", path], check=True, capture_output=True,
                              text=True).stdout.strip()
    both = "pan=stereo|c0=c0|c1=c0," if channels == "1" else ""
    report = subprocess.run(["ffmpeg", "-nostats", "-hide_banner", "-i", path, "-af", both + "ebur128=peak=sample",
                             "-f", "null", "-"], capture_output=True, text=True).stderr
    summary = report[report.rfind("Summary:"):]
    integrated = float(re.search(r"I:\s+(-?[\d.]+) LUFS", summary).group(1))
    peak = float(re.search(r"Peak:\s+(-?[\d.]+|-inf) dBFS", summary).group(1))
    return integrated, peak


def lead_and_length(pcm):
    samples = memoryview(pcm).cast("h")
    threshold = 32768 * 10 ** (-40 / 20)
    first = next((i for i, s in enumerate(samples) if abs(s) > threshold), len(samples))
    return first / RATE, len(samples) / RATE


def make_decoder(dictionary, grammar=None):
    config = Decoder.default_config()
    config.set_string("-hmm", os.path.join(MODEL, "en-us"))
    config.set_string("-dict", dictionary)
    config.set_string("-logfn", os.devnull)
    if grammar:
        config.set_string("-jsgf", grammar)
    else:
        config.set_string("-lm", os.path.join(MODEL, "en-us.lm.bin"))
    return Decoder(config)


DECODERS = {}


def recognise(job):
    """(pcm, dictionary, grammar or None) -> the words heard."""
    pcm, dictionary, grammar = job
    key = (dictionary, grammar)
    if key not in DECODERS:
        DECODERS[key] = make_decoder(dictionary, grammar)
    decoder = DECODERS[key]
    decoder.start_utt()
    decoder.process_raw(pcm, False, True)
    decoder.end_utt()
    hypothesis = decoder.hyp()
    return words_of(hypothesis.hypstr) if hypothesis else []


def word_errors(said, heard):
    """Substitutions, deletions and insertions between the two word lists."""
    row = list(range(len(heard) + 1))
    for i, word in enumerate(said, 1):
        previous, row[0] = row[0], i
        for j, other in enumerate(heard, 1):
            previous, row[j] = row[j], min(row[j] + 1, row[j - 1] + 1, previous + (word != other))
    return row[-1]


def name_grammar_and_dictionary(names, lexicon, folder):
    """A grammar of every display name, and a dictionary of their words in
    which the lexicon's phones replace or add to the standard entries."""
    standard = {}
    with open(DICTIONARY) as source:
        for row in source:
            word, *phones = row.split()
            standard.setdefault(re.sub(r"\(\d+\)$", "", word), []).append(phones)
    entries, unknown = [], set()
    for word in sorted({w for name in names for w in words_of(name)}):
        variants = [lexicon[word]] if word in lexicon else standard.get(word)
        if not variants:
            unknown.add(word)
            continue
        for n, phones in enumerate(variants):
            entries.append(f"{word}{'' if n == 0 else f'({n + 1})'} {' '.join(phones)}")
    dictionary = os.path.join(folder, "names.dict")
    with open(dictionary, "w") as out:
        out.write("\n".join(entries) + "\n")
    grammar = os.path.join(folder, "names.gram")
    heard = sorted({" ".join(words_of(n)) for n in names if not set(words_of(n)) & unknown})
    with open(grammar, "w") as out:
        out.write("#JSGF V1.0;\ngrammar names;\npublic <name> = " + " | ".join(heard) + ";\n")
    return dictionary, grammar, unknown


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("content")
    parser.add_argument("table_tool")
    parser.add_argument("--jobs", type=int, default=min(os.cpu_count() or 1, 8))
    args = parser.parse_args()

    lines, lexicon, levels = read_table(args.table_tool)
    names = [line for line in lines if line["kind"] == "name"]
    spoken = [line for line in lines if line["kind"] != "name"]
    folder = tempfile.mkdtemp(prefix="voice_check.")
    atexit.register(shutil.rmtree, folder, ignore_errors=True)  # the recogniser's word lists
    dictionary, grammar, unknown = name_grammar_and_dictionary([n["text"] for n in names], lexicon, folder)
    failures = []

    with multiprocessing.Pool(args.jobs) as pool:
        pcm = dict(zip([l["file"] for l in lines],
                       pool.map(decode_pcm, [os.path.join(args.content, l["file"]) for l in lines])))
        heard_names = pool.map(recognise, [(in_quiet(pcm[n["file"]]), dictionary, grammar) for n in names])
        heard_lines = pool.map(recognise, [(in_quiet(pcm[s["file"]]), DICTIONARY, None) for s in spoken])
        sounds = [l["file"] for l in lines] + ["MUSIC.mp3"] + EFFECTS
        levels_of = dict(zip(sounds, pool.map(loudness, [os.path.join(args.content, f) for f in sounds])))

    # Names: every one, and those whose words are all in the standard dictionary.
    in_dictionary = [n for n in names if not set(words_of(n["text"])) & (set(lexicon) | unknown)]
    right = {n["file"] for n, heard in zip(names, heard_names) if heard == words_of(n["text"])}
    print("Names heard right (the recogniser picks among all display names):")
    print(f"  all names:                {len(right)} of {len(names)} ({100 * len(right) / len(names):.0f} %)")
    print(f"  names in its dictionary:  {sum(n['file'] in right for n in in_dictionary)} of {len(in_dictionary)}")
    for n, heard in zip(names, heard_names):
        if n["file"] not in right:
            print(f"    {n['text']!r} heard as {' '.join(heard) or '(nothing)'!r}")
    if unknown:
        failures.append(f"words with no pronunciation: {', '.join(sorted(unknown))}")
    if len(right) < NAME_GOAL * len(names):
        failures.append(f"{len(right)} of {len(names)} names heard right, the goal is {NAME_GOAL:.0%}")

    print("Praise and instructions (open vocabulary):")
    errors = total = 0
    for line, heard in zip(spoken, heard_lines):
        said = words_of(line["text"])
        e = word_errors(said, heard)
        errors, total = errors + e, total + len(said)
        print(f"  {line['text']:<36} heard {' '.join(heard) or '(nothing)'!r:<40} {e} of {len(said)}")
    print(f"  word error: {errors} of {total} words ({100 * errors / total:.0f} %)")
    if errors > WORD_ERROR_GOAL * total:
        failures.append(f"word error {errors} of {total}, the goal is at most {WORD_ERROR_GOAL:.0%}")

    print(f"Voice lines (target {levels['voice']:.1f} LUFS, peaks at most {levels['peak']:.1f} dBFS):")
    print("  kind         lines  LUFS min  LUFS max  peak max  lead max  longest vs its time")
    for kind in ("praise", "instruction", "name"):
        group = [l for l in lines if l["kind"] == kind]
        lufs = [levels_of[l["file"]][0] for l in group]
        peaks = [levels_of[l["file"]][1] for l in group]
        timing = [lead_and_length(pcm[l["file"]]) for l in group]
        spare = min(l["seconds"] - length for l, (_, length) in zip(group, timing))
        print(f"  {kind:<12} {len(group):>5}  {min(lufs):8.1f}  {max(lufs):8.1f}  {max(peaks):8.1f}"
              f"  {1000 * max(t[0] for t in timing):5.0f} ms  {spare:+.2f} s to spare")
        for l, value, peak, (lead, length) in zip(group, lufs, peaks, timing):
            if abs(value - levels["voice"]) > LOUDNESS_TOLERANCE:
                failures.append(f"{l['file']}: {value:.1f} LUFS")
            if peak > levels["peak"]:
                failures.append(f"{l['file']}: peak {peak:.1f} dBFS")
            if lead > LEAD_GOAL:
                failures.append(f"{l['file']}: {1000 * lead:.0f} ms before it starts")
            if length > l["seconds"]:
                failures.append(f"{l['file']}: {length:.2f} s, longer than {l['seconds']:.2f} s")

    print("Music and effects against the voice:")
    for sound in ["MUSIC.mp3"] + EFFECTS:
        value, peak = levels_of[sound]
        shown = "too short to gate" if value <= -70 else f"{value:6.1f} LUFS, {value - levels['voice']:+5.1f} LU"
        print(f"  {sound:<38} {shown:<28} peak {peak:6.1f} dBFS")

    for failure in failures:
        print("voice check: " + failure, file=sys.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
