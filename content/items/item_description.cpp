/*
 * Turns the embedded JSON into item descriptions and looks them up by level. Each entry has its
 * templates expanded first, then becomes a tree of elements in which clusters are already unrolled
 * into placed members, and last gets its extents measured. All random variation of one item comes
 * from a single generator handed down through its elements, so their order and the number of draws
 * shape the result. A catalogue with any malformed entry ends up empty.
 */
#include "content/items/item_description.h"

#include "content/items/item_patterns.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <vector>

namespace content {

// Declared outside the unnamed namespace because the definitions live in another translation unit
// and need external linkage. Both texts must be null-terminated, since the parser gets only a
// pointer.
extern const char kFruitsJson[];
extern const char kVegetablesJson[];

namespace {

double number(const nlohmann::json& j, const char* key, double fallback) {
    const auto it = j.find(key);
    return it != j.end() && it->is_number() ? it->get<double>() : fallback;
}

Colour colour(const nlohmann::json& j, const char* key, Colour fallback) {
    const auto it = j.find(key);
    return it != j.end() && it->is_string() ? hexColour(it->get<std::string>()) : fallback;
}

// A missing key leaves a and b as they were, so callers set their defaults beforehand. A single
// number sets both values, an array must hold exactly two, and any other form throws.
void readPair(const nlohmann::json& j, const char* key, double& a, double& b) {
    const auto it = j.find(key);
    if (it == j.end()) return;
    if (it->is_number()) {
        a = b = it->get<double>();
    } else if (it->is_array() && it->size() == 2) {
        a = (*it)[0].get<double>();
        b = (*it)[1].get<double>();
    } else {
        throw std::runtime_error(std::string("bad pair '") + key + "'");
    }
}

Element parseElement(const nlohmann::json& j, Rng& rng);

// An element may start from a named template of the file ("use"): its own
// fields override the template's.
nlohmann::json resolve(const nlohmann::json& element, const nlohmann::json& templates) {
    nlohmann::json out = element;
    if (const auto use = element.find("use"); use != element.end()) {
        const std::string name = use->get<std::string>();
        if (!templates.contains(name)) throw std::runtime_error("unknown template '" + name + "'");
        // The template is resolved first, so templates can build on other templates. The merge
        // patch then joins nested objects key by key, replaces arrays as a whole and removes a key
        // whose own value is null.
        out = resolve(templates.at(name), templates);
        nlohmann::json own = element;
        own.erase("use");
        out.merge_patch(own);
    }
    // Done after the merge, so a member that comes partly from the template and partly from the
    // element is resolved in its combined form.
    if (out.contains("cluster")) out["cluster"]["member"] = resolve(out["cluster"].at("member"), templates);
    return out;
}

// Member placements of a cluster, as (x, y, scale, angle) in the cluster's box.
struct Placement {
    double x, y, scale, angle;
};

std::vector<Placement> clusterPlacements(const nlohmann::json& cluster, const Element& member, Rng& rng) {
    std::vector<Placement> out;
    const double jitter = number(cluster, "jitter", 0.0); // of row members, fraction of the box
    if (const auto rows = cluster.find("rows"); rows != cluster.end()) {
        // Rows of members, top to bottom, each row centred; rows overlap as needed to fill the box.
        const int count = static_cast<int>(rows->size());
        for (int r = 0; r < count; ++r) {
            const int n = (*rows)[r].get<int>();
            // The first row touches the top of the box and the last one the bottom. With three
            // rows and a member height of 0.4 the centres are -0.3, 0 and 0.3; a single row sits
            // in the middle, which also avoids dividing by zero.
            const double y = count == 1 ? 0.0 : -0.5 + member.h / 2 + r * (1.0 - member.h) / (count - 1);
            const double step = member.w * number(cluster, "spacing", 0.85);
            for (int i = 0; i < n; ++i) {
                // Centres the row on 0: three members with a step of 0.34 land at -0.34, 0 and
                // 0.34.
                const double x = (i - (n - 1) / 2.0) * step;
                // Both offsets are drawn even when the jitter is 0, so turning jitter on or off
                // does not shift the random numbers that follow.
                out.push_back({x + rng.range(-jitter, jitter), y + rng.range(-jitter, jitter), 1.0, 0.0});
            }
        }
    } else if (const auto points = cluster.find("points"); points != cluster.end()) {
        // Each point is x, y, then an optional scale (1 if left out) and an optional angle in
        // degrees (0 if left out).
        for (const auto& p : *points)
            out.push_back({p[0].get<double>(), p[1].get<double>(), p.size() > 2 ? p[2].get<double>() : 1.0,
                           p.size() > 3 ? p[3].get<double>() : 0.0});
    } else if (const auto fan = cluster.find("fan"); fan != cluster.end()) {
        // Members rotated about a pivot, their bottom ends at the pivot.
        const int n = (*fan).value("count", 3);
        const double spread = (*fan).value("spread", 60.0);
        const double start = (*fan).value("start", 0.0);
        double px = 0, py = 0.5;
        readPair(*fan, "pivot", px, py);
        const std::vector<double> lengths = (*fan).value("lengths", std::vector<double>{});
        for (int i = 0; i < n; ++i) {
            // Spreads the members evenly around the start angle: three members over 60 degrees
            // give -30, 0 and 30. A lone member takes the start angle itself.
            const double angle = start + (n == 1 ? 0.0 : -spread / 2 + spread * i / (n - 1));
            const double scale = lengths.empty() ? 1.0 : lengths[static_cast<size_t>(i) % lengths.size()];
            const double a = angle * M_PI / 180;
            // The centre lies half a scaled member height from the pivot along the member's own
            // axis, which puts its bottom end on the pivot. For a height of 0.8 at 30 degrees the
            // offset is 0.2 right and about 0.35 up.
            const double reach = member.h * scale / 2;
            out.push_back({px + std::sin(a) * reach, py - std::cos(a) * reach, scale, angle});
        }
    } else {
        throw std::runtime_error("cluster needs rows, points or fan");
    }
    return out;
}

Element parseElement(const nlohmann::json& j, Rng& rng) {
    Element e;
    readPair(j, "at", e.x, e.y);
    readPair(j, "size", e.w, e.h);
    e.angle = number(j, "angle", 0);
    if (const auto cluster = j.find("cluster"); cluster != j.end()) {
        // Parsed once and copied for every placement, so a nested cluster's random layout is the
        // same in all copies.
        const Element member = parseElement(cluster->at("member"), rng);
        const double vary = number(*cluster, "vary", 0.0);
        for (const Placement& p : clusterPlacements(*cluster, member, rng)) {
            Element m = member;
            // With a vary of 0.2 the size factor lies between 0.8 and 1.2, and the weight of black
            // or white mixed into the colour stays below 0.16. Explicit tip and outline colours
            // are not varied.
            const double size = p.scale * (1.0 + rng.range(-vary, vary));
            m.x = p.x;
            m.y = p.y;
            m.w = member.w * size;
            m.h = member.h * size;
            m.angle = member.angle + p.angle;
            m.colour = mix(member.colour, rng.uniform() < 0.5 ? Colour{0, 0, 0} : palette::kWhite,
                           rng.range(0, vary * 0.8));
            e.members.push_back(std::move(m));
        }
        // Members are drawn in list order, later ones over earlier ones, so reversing brings the
        // first placement to the front.
        if (number(*cluster, "reverse", 0) != 0) std::reverse(e.members.begin(), e.members.end());
        return e;
    }
    e.shape = j.value("shape", "profile");
    if (const auto p = j.find("profile"); p != j.end()) e.profile = p->get<std::vector<double>>();
    if (e.profile.empty()) throw std::runtime_error("empty profile");
    readPair(j, "ends", e.endTop, e.endBottom);
    readPair(j, "dip", e.dipTop, e.dipBottom);
    e.bend = number(j, "bend", 0);
    if (const auto l = j.find("lumps"); l != j.end()) {
        e.lumps = (*l)[0].get<double>();
        e.lumpCount = (*l)[1].get<int>();
    }
    if (const auto f = j.find("frill"); f != j.end()) {
        e.frill = (*f)[0].get<double>();
        e.frillCount = (*f)[1].get<int>();
    }
    e.points = static_cast<int>(number(j, "points", 5));
    e.inner = number(j, "inner", 0.5);
    // Must be read before the tip and outline, which fall back to it when their value is not a
    // string. Without those keys they stay unset, which the painter treats differently.
    e.colour = colour(j, "colour", e.colour);
    if (j.contains("tip")) e.tip = colour(j, "tip", e.colour);
    if (j.contains("outline")) e.outline = colour(j, "outline", e.colour);
    e.gloss = number(j, "gloss", e.gloss);
    e.grain = number(j, "grain", e.grain);
    if (const auto p = j.find("patterns"); p != j.end())
        for (const auto& pattern : *p) {
            // Checked while parsing, so a misspelt type is reported with its item rather than at
            // drawing time. The pattern itself is kept as JSON and read when it is painted.
            if (!knownPattern(pattern.value("type", "")))
                throw std::runtime_error("unknown pattern " + pattern.dump());
            e.patterns.push_back(pattern);
        }
    return e;
}

std::vector<ItemDescription> parseAll(const char* text, const char* what) {
    std::vector<ItemDescription> items;
    try {
        const nlohmann::json data = nlohmann::json::parse(text);
        const nlohmann::json templates = data.value("templates", nlohmann::json::object());
        for (const auto& entry : data.at("items")) {
            items.push_back(parseItem(entry, templates));
            // Runs while findItem is still initialising its lists, so measuring must work from the
            // item passed in and never call findItem.
            items.back().extents = measureExtents(items.back());
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "content: bad %s item data: %s\n", what, error.what());
        items.clear();
    }
    return items;
}

} // namespace

ItemDescription parseItem(const nlohmann::json& entry, const nlohmann::json& templates) {
    ItemDescription item;
    item.level = entry.at("level").get<int>();
    item.name = entry.value("name", "");
    item.seed = entry.value("seed", item.name);
    try {
        readPair(entry, "size", item.width, item.height);
        // The level is part of the seed text, so items that share a seed at different levels still
        // vary differently.
        Rng rng(item.seed + std::to_string(item.level));
        for (const auto& element : entry.at("elements"))
            item.elements.push_back(parseElement(resolve(element, templates), rng));
    } catch (const std::exception& error) {
        throw std::runtime_error("item " + std::to_string(item.level) + " (" + item.name +
                                 "): " + error.what());
    }
    return item;
}

// The first call parses both catalogues, whichever category is asked for. Initialisation of local
// statics is thread-safe, so parallel callers can share them, and the returned pointer stays valid
// because the lists never change afterwards. If a level occurs twice, the first entry wins.
const ItemDescription* findItem(Category category, int level) {
    static const std::vector<ItemDescription> fruits = parseAll(kFruitsJson, "fruit");
    static const std::vector<ItemDescription> vegetables = parseAll(kVegetablesJson, "vegetable");
    for (const ItemDescription& item : category == Category::Fruit ? fruits : vegetables)
        if (item.level == level) return &item;
    return nullptr;
}

} // namespace content
