/*
 * Reads a level's text line by line into a LevelData, gathering errors on the way instead of
 * giving up at the first. ParseTop sets up the folders that may be read, ParseText cuts the lines,
 * and Statement picks the handler for a keyword; an include goes back into ParseText for the other
 * file. Handlers report by throwing, and ParseText turns the throw into an error at the current
 * line. The current source, storey and room are shared state that one line leaves for the next.
 * Finish then makes the checks that need the whole level.
 */
#include "engine/level/LevelParser.h"

#include "engine/level/LevelChecks.h"
#include "engine/level/LevelKinds.h"
#include "engine/level/LevelLine.h"
#include "engine/level/LevelObjectReader.h"
#include "engine/level/LevelMaterials.h"
#include "engine/level/LevelScenes.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace ocels {

namespace fs = std::filesystem;

namespace {

using Problem = LevelLine::Problem;
// Leaves the statement by a throw that ParseText catches, so code after a failed check can rely on
// what was checked.
[[noreturn]] void Fail(const std::string& message) { LevelLine::Fail(message); }

constexpr int kMaxIncludeDepth = 16;

using LevelChecks::Number;
std::string atFull(const LevelSource& s, const std::string& file) { return LevelChecks::Where(s, file); }

// Matches whole lower-case words; the caller decides whether no match is an error.
std::optional<WallSide> sideFromWord(std::string_view w) {
    if (w == "north") return WallSide::North;
    if (w == "south") return WallSide::South;
    if (w == "east") return WallSide::East;
    if (w == "west") return WallSide::West;
    return std::nullopt;
}

WallSide side(LevelLine& l, std::string_view what) {
    std::string_view w = l.Word(what);
    auto s = sideFromWord(w);
    if (!s) Fail("unknown " + std::string(what) + " " + LevelLine::Quote(w) + " (north, south, east or west)");
    return *s;
}

// On failure returns false with the reason in `problem`; the filesystem calls take an error code
// so that a missing file does not throw.
bool readFile(const std::string& path, std::string& text, std::string& problem) {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) {
        problem = "cannot read the file (it does not exist or is not a file)";
        return false;
    }
    auto size = fs::file_size(path, ec);
    if (ec) {
        problem = "cannot read the file";
        return false;
    }
    // Checked before the buffer is sized, so an oversized file costs no memory.
    if (size > LevelParser::kMaxFileBytes) {
        problem = "the file is too large (" + std::to_string(size) + " bytes; at most " +
                  std::to_string(LevelParser::kMaxFileBytes) + ")";
        return false;
    }
    // Binary, so that line ends are not translated and the bytes read match the size asked for.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        problem = "cannot read the file";
        return false;
    }
    // One read of the size asked: copying through stream iterators cost a start 9 M
    // instructions over the levels folder.
    text.resize(static_cast<size_t>(size));
    in.read(text.data(), static_cast<std::streamsize>(size));
    // Cuts the text to what was really read, in case the file became shorter after its size was
    // taken.
    text.resize(static_cast<size_t>(in.gcount()));
    return true;
}

// Where the coordinates of the statement being read are measured from.
struct Frame {
    glm::vec3 origin{0.0f};
    // Good for one statement: adding a room may move the others in memory, which is why the parser
    // itself keeps an index and makes a new frame for each line.
    LevelRoom* room = nullptr;
};

// Serves one level: the counters, the used names and the once-only statements are not reset
// between runs.
class Parser {
public:
    explicit Parser(LevelData& data) : d_(data), objects_(data) {}

    void ParseTop(std::string_view text, const std::string& file) {
        d_.file = file;
        std::error_code ec;
        fs::path canon = fs::weakly_canonical(fs::absolute(file, ec), ec);
        // The level itself goes on the stack first, so an included file that includes the level
        // back is recognised as a loop.
        if (!ec) includeStack_.push_back(canon.string());
        // A level reads its own folder and the game's levels folder (the shared kinds), nothing else.
        roots_.push_back(ec ? fs::absolute(fs::path(file).parent_path(), ec).lexically_normal() : canon.parent_path());
        // If the levels folder cannot be resolved it is left out, and the level's own folder is
        // the one root.
        if (fs::path game = fs::weakly_canonical(fs::absolute(LevelScenes::LevelsDir(), ec), ec); !ec)
            roots_.push_back(game);
        // The top file counts towards the byte limit for the whole level, which Include goes on
        // adding to.
        bytes_ = text.size();
        ParseText(text, file);
        Finish();
    }

private:
    // --- lines --------------------------------------------------------------------------

    void ParseText(std::string_view text, const std::string& file) {
        // Position and line number are local because Include calls this again in the middle of a
        // file; the line total is a member and runs on across files.
        int lineNo = 0;
        size_t pos = 0;
        roomIndex_.reset();  // a room block never spans files
        // `<=` lets a last line without a newline through, and the tests against text.size() end
        // the loop after it. For "a\nb" the second line ends at 3, the size, and the loop stops
        // there.
        while (pos <= text.size() && !Stopped()) {
            size_t end = text.find('\n', pos);
            if (end == std::string_view::npos) end = text.size();
            std::string_view raw = text.substr(pos, end - pos);
            pos = end + 1;
            ++lineNo;
            // Stands before the blank-line test, so blank and comment lines count towards the
            // limit too.
            if (++lines_ > LevelParser::kMaxLines) {
                Halt({file, lineNo}, "the level is too long: more than " + std::to_string(LevelParser::kMaxLines) +
                                         " lines with everything it includes");
                break;
            }
            if (auto hash = raw.find('#'); hash != std::string_view::npos) raw = raw.substr(0, hash);
            LevelLine line(raw);
            // Blank and comment lines skip Statement, so they do not end a room block. Past this
            // point the line has a keyword, hence at least one character for front() below.
            if (line.Keyword().empty()) {
                if (end == text.size()) break;
                continue;
            }
            // Set before the statement runs: handlers store it with what they create, and the
            // catch below reports it.
            source_ = {file, lineNo};
            bool indented = raw.front() == ' ' || raw.front() == '\t';
            try {
                Statement(line, indented);
            } catch (const Problem& p) {
                // The problem costs this one line; reading goes on, so one run can report many
                // mistakes.
                Error(source_, p.what());
            }
            if (end == text.size()) break;
        }
        // Closes a room left open at the end of an included file, so that indented lines after the
        // include cannot slip into it.
        roomIndex_.reset();
    }

    // Settles first whether the line's indentation suits its keyword, then hands it to one
    // handler. Wall, box, stairs, ramp and object are allowed in both places and differ only in
    // the frame they are measured from.
    void Statement(LevelLine& l, bool indented) {
        const std::string kw(l.Keyword());
        static const std::set<std::string, std::less<>> roomOnly = {"door", "arch", "hole"};
        static const std::set<std::string, std::less<>> either = {"wall", "box", "stairs", "ramp", "object"};
        // An unindented line ends the room before anything else is looked at. When a room line
        // itself fails, no room is open, and its indented lines are reported as well.
        if (!indented) roomIndex_.reset();
        if (indented && !roomIndex_) Fail("indented line outside a room (only the lines of a room are indented)");
        if (indented && !roomOnly.count(kw) && !either.count(kw))
            Fail("'" + kw + "' cannot be inside a room (a room holds door, arch, hole, wall, box, stairs, ramp "
                 "and object lines)");
        if (!indented && roomOnly.count(kw)) Fail("'" + kw + "' belongs to a room: indent it under a room line");

        // The checks above ensure that door, arch and hole come here with a room open, so f.room
        // can be dereferenced for them below.
        Frame f = CurrentFrame();
        if (kw == "level") Level(l);
        else if (kw == "floors") Floors(l);
        else if (kw == "navmesh") Navmesh(l);
        else if (kw == "material") MaterialLine(l);
        else if (kw == "exterior") Exterior(l);
        else if (kw == "include") Include(l);
        else if (kw == "kind") objects_.Kind(l, source_);
        else if (kw == "storey") Storey(l);
        else if (kw == "room") Room(l);
        else if (kw == "door" || kw == "arch") Door(l, *f.room, kw == "door");
        else if (kw == "hole") Hole(l, *f.room);
        else if (kw == "wall") Wall(l, f);
        else if (kw == "box") Box(l, f);
        else if (kw == "stairs" || kw == "ramp") Stairs(l, f, kw == "stairs");
        else if (kw == "object") objects_.Object(l, source_, f.origin, f.room);
        else
            Fail("unknown statement " + LevelLine::Quote(kw) +
                 " (level, floors, navmesh, material, exterior, include, kind, storey, room, door, arch, hole, "
                 "wall, box, stairs, ramp, object)");
    }

    // Inside a room, coordinates start at the room's south-west corner on its storey's
    // floor; outside, they are world coordinates.
    Frame CurrentFrame() {
        // With a room whose corner is at x 4, z 6 on a storey with base 3, a wall starting at 1 0
        // stands at world x 5, z 6, on height 3. The storey is found because Room accepts none
        // that is undeclared.
        Frame f;
        if (roomIndex_) {
            f.room = &d_.rooms[*roomIndex_];
            f.origin = {f.room->rect.x0, d_.FindStorey(f.room->storey)->base, f.room->rect.z0};
        }
        return f;
    }

    // Null until the first storey line. Looked up by number on each call, so no pointer into the
    // list is kept while storeys are added.
    const LevelStorey* CurrentStorey() const { return storey_ ? d_.FindStorey(*storey_) : nullptr; }

    // --- settings -----------------------------------------------------------------------

    // Statements that may appear once: the first wins, a second is an error.
    void Once(const std::string& what) {
        // emplace leaves an existing entry alone, so the message can point to the first place.
        // Handlers call this before reading their words, so a statement that fails later on its
        // line still counts as given.
        auto [it, fresh] = once_.emplace(what, source_);
        if (!fresh) Fail("'" + what + "' is given twice (first at " + atFull(it->second, source_.file) + ")");
    }

    void Level(LevelLine& l) {
        Once("level");
        // Stored before End looks for extra words, so a line with too many words does not bring a
        // second error about a missing name.
        d_.name = std::string(l.Word("the scene name"));
        d_.nameSource = source_;
        l.End();
    }

    void Floors(LevelLine& l) {
        Once("floors");
        float a = l.Number("floor1");
        float b = l.Number("floor2");
        l.End();
        // Written as a negated `>` so that equal heights are refused too, as is a value that is
        // not a number.
        if (!(b > a)) Fail("floors: floor2 (" + Number(b) + ") must be above floor1 (" + Number(a) + ")");
        d_.floors = glm::vec2(a, b);
    }

    void Navmesh(LevelLine& l) {
        Once("navmesh");
        auto& n = d_.navmesh;
        struct Opt {
            const char* word;
            float* field;
            float min, max;
        };
        // One row per option: its word, the field it fills and the inclusive limits. An option
        // added here must also be named in the message below, which is written out by hand.
        const Opt opts[] = {{"radius", &n.agentRadius, 0.05f, 3.0f}, {"height", &n.agentHeight, 0.2f, 10.0f},
                            {"climb", &n.agentMaxClimb, 0.0f, 2.0f},  {"slope", &n.agentMaxSlope, 1.0f, 89.0f},
                            {"cell", &n.cellSize, 0.05f, 2.0f},       {"cellheight", &n.cellHeight, 0.05f, 2.0f}};
        while (!l.AtEnd()) {
            std::string_view w = l.Word("an option");
            const Opt* o = nullptr;
            for (const auto& c : opts)
                if (w == c.word) o = &c;
            if (!o)
                Fail("unexpected " + LevelLine::Quote(w) +
                     " in navmesh (it takes radius, height, climb, slope, cell, cellheight)");
            float v = l.Number(o->word);
            // Tested before the field is written, so a bad value leaves that field as it was;
            // options earlier on the same line stay in force.
            if (v < o->min || v > o->max)
                Fail(std::string("navmesh ") + o->word + " " + Number(v) + " is out of range (" + Number(o->min) + " to " +
                     Number(o->max) + ")");
            *o->field = v;
        }
    }

    void MaterialLine(LevelLine& l) {
        LevelMaterialDef m;
        m.source = source_;
        m.name = std::string(l.Word("the material name"));
        // Built-in names are refused first, then names from earlier lines, so a name stands for
        // one material throughout the level.
        if (LevelMaterials::FindBuiltIn(m.name)) Fail("material '" + m.name + "' is already defined (built in)");
        for (const auto& other : d_.materials)
            if (other.name == m.name)
                Fail("material '" + m.name + "' is already defined at " + atFull(other.source, source_.file));
        for (int i = 0; i < 3; ++i) {
            static const char* names[] = {"red", "green", "blue"};
            float c = l.Number(names[i]);
            if (c < 0 || c > 1) Fail(std::string(names[i]) + " " + Number(c) + " must lie between 0 and 1");
            m.color[i] = c;
        }
        // Options come in any order, and a repeated one overwrites the earlier value.
        while (!l.AtEnd()) {
            if (l.Accept("tile")) {
                m.tile = l.Number("tile");
                if (m.tile <= 0) Fail("tile must be above 0");
            } else if (l.Accept("texture")) {
                m.texture = std::string(l.Word("the texture name"));
            } else if (l.Accept("shader")) {
                m.shader = std::string(l.Word("the shader name"));
            } else {
                // Reached only with a word left that no option took, so End has something to
                // report and the loop cannot spin on it.
                l.End("tile, texture, shader");
            }
        }
        // Added last: a line that failed on the way leaves no half-filled material behind.
        d_.materials.push_back(std::move(m));
    }

    void Exterior(LevelLine& l) {
        Once("exterior");
        d_.exteriorMaterial = MaterialName(l.Word("the material"));
        l.End();
    }

    std::string MaterialName(std::string_view w) { return LevelChecks::Material(d_, w); }
    static int LayerNumber(std::string_view w) { return LevelChecks::Layer(w); }

    void Include(LevelLine& l) {
        std::string rel(l.Word("the file to include"));
        l.End();
        // The stack usually holds the level itself as well, which leaves room for fifteen nested
        // includes below it.
        if (includeStack_.size() >= static_cast<size_t>(kMaxIncludeDepth)) Fail("includes are nested too deeply");
        // Depth alone does not bound the work: two includes in every file, fifteen deep, would
        // mean over 65,000 reads. This count covers the whole level and does not go down when a
        // file is finished.
        if (++includes_ > LevelParser::kMaxIncludes) {
            Halt(source_, "too many includes: more than " + std::to_string(LevelParser::kMaxIncludes) +
                              " in the level and the files it includes");
            return;
        }
        // Relative to the file holding the include line, not to the top level or the working
        // folder.
        fs::path path = fs::path(source_.file).parent_path() / rel;
        std::error_code ec;
        // Symbolic links are followed before the check: what is read is what was checked.
        fs::path canonPath = fs::weakly_canonical(fs::absolute(path, ec), ec);
        if (ec) Fail("cannot include " + LevelLine::Quote(rel) + ": the path cannot be resolved");
        // The path must lead down from the root. Under /game/levels, the file /game/levels/sub/a
        // becomes sub/a and passes; /game/levels2/a becomes ../levels2/a and is refused, though a
        // plain comparison of prefixes would let it in. An empty result means that the two paths
        // cannot be related.
        auto within = [&](const fs::path& root) {
            const fs::path inside = canonPath.lexically_relative(root);
            return !inside.empty() && *inside.begin() != "..";
        };
        if (std::none_of(roots_.begin(), roots_.end(), within))
            Fail("cannot include " + LevelLine::Quote(rel) + ": it lies outside the levels folder");
        std::string canon = canonPath.string();
        // Looks only at the files being read now, so the same file may be included twice in
        // succession but not inside itself.
        if (std::find(includeStack_.begin(), includeStack_.end(), canon) != includeStack_.end())
            Fail("'" + rel + "' includes itself (directly or through other files)");
        std::string text, problem;
        if (!readFile(canon, text, problem)) Fail("cannot include '" + rel + "': " + problem);
        if ((bytes_ += text.size()) > LevelParser::kMaxTotalBytes) {
            Halt(source_, "the level is too large: more than " + std::to_string(LevelParser::kMaxTotalBytes) +
                              " bytes with everything it includes");
            return;
        }
        // The inner lines overwrite source_, so it is put back once the file is done.
        LevelSource back = source_;
        includeStack_.push_back(canon);
        // Takes the path as written, not the resolved one, so errors show it that way and nested
        // includes start from its folder. The current storey carries over in both directions: the
        // file builds on the one in force, and the one it leaves current stays so afterwards.
        ParseText(text, path.string());
        // Reached even when included lines fail, since the inner ParseText catches their problems
        // itself.
        includeStack_.pop_back();
        source_ = back;
    }

    // --- storeys and rooms --------------------------------------------------------------

    void Storey(LevelLine& l) {
        // Two forms share the keyword: the number alone goes back to a declared storey, and the
        // number with options declares a new one. Both make it the storey on which later rooms
        // stand.
        int index = l.Integer("the storey number", 0, 99);
        if (l.AtEnd()) {
            if (!d_.FindStorey(index))
                Fail("storey " + std::to_string(index) + " is not declared yet: give its base and height");
            storey_ = index;
            return;
        }
        if (const LevelStorey* old = d_.FindStorey(index))
            Fail("storey " + std::to_string(index) + " is already declared at " + atFull(old->source, source_.file) +
                 " (write just 'storey " + std::to_string(index) + "' to go back to it)");
        LevelStorey s;
        s.index = index;
        s.source = source_;
        // Flags rather than a test of the values, because 0 is a perfectly good base.
        bool base = false, height = false;
        while (!l.AtEnd()) {
            if (l.Accept("base")) {
                s.base = l.Number("base");
                base = true;
            } else if (l.Accept("height")) {
                s.height = l.Number("height");
                height = true;
            } else if (l.Accept("slab")) {
                s.slab = l.Number("slab");
            } else {
                l.End("base, height, slab");
            }
        }
        if (!base || !height) Fail("storey " + std::to_string(index) + " needs base Y and height H");
        if (s.height < 1.0f) Fail("storey height " + Number(s.height) + " is too low (at least 1)");
        if (s.slab <= 0.0f || s.slab > 2.0f) Fail("slab " + Number(s.slab) + " must lie above 0 and at most 2");
        d_.storeys.push_back(s);
        storey_ = index;
    }

    // Reads x0 z0 x1 z1 and returns world coordinates; the height of the origin is not used. The
    // first corner must be the lower one on both axes, since swapped corners are refused and not
    // put in order.
    LevelRect Rect(LevelLine& l, const glm::vec3& origin, const char* what) {
        LevelRect r;
        r.x0 = l.Number("x0") + origin.x;
        r.z0 = l.Number("z0") + origin.z;
        r.x1 = l.Number("x1") + origin.x;
        r.z1 = l.Number("z1") + origin.z;
        if (!(r.x1 > r.x0)) Fail(std::string(what) + " has no area (x1 must be above x0)");
        if (!(r.z1 > r.z0)) Fail(std::string(what) + " has no area (z1 must be above z0)");
        return r;
    }

    void Room(LevelLine& l) {
        const LevelStorey* s = CurrentStorey();
        if (!s) Fail("room comes before any storey line");
        LevelRoom r;
        r.source = source_;
        r.storey = s->index;
        r.name = std::string(l.Word("the room name"));
        // Names are unique across the level, not just within a storey.
        if (auto it = roomNames_.find(r.name); it != roomNames_.end())
            Fail("room name '" + r.name + "' is already used at " + atFull(it->second, source_.file));
        // The empty origin is zero: a room is given in world coordinates, while what lies inside
        // it is measured from its corner.
        r.rect = Rect(l, {}, "room");
        r.floorMaterial = "wood";
        r.wallMaterial = "wallpaper";
        while (!l.AtEnd()) {
            if (l.Accept("floor")) r.floorMaterial = MaterialName(l.Word("the floor material"));
            else if (l.Accept("walls")) r.wallMaterial = MaterialName(l.Word("the wall material"));
            else if (l.Accept("ceiling")) r.ceilingMaterial = MaterialName(l.Word("the ceiling material"));
            else if (l.Accept("nofloor")) r.hasFloor = false;
            else if (l.Accept("open")) r.openSides.push_back(side(l, "side"));
            else l.End("floor, walls, ceiling, nofloor, open");
        }
        // The name is taken only after the whole line has passed, so a failed room line leaves it
        // free for a corrected one.
        roomNames_.emplace(r.name, source_);
        d_.rooms.push_back(std::move(r));
        roomIndex_ = d_.rooms.size() - 1;
    }

    // North and south walls run along x, so their length is the room's width; east and west walls
    // take its depth.
    static float WallLength(const LevelRoom& r, WallSide s) {
        return s == WallSide::North || s == WallSide::South ? r.rect.Width() : r.rect.Depth();
    }

    // An arch must give its width straight after the offset, while a door starts from a default
    // width. The offset marks the middle of the opening, counted from the wall's low x or z end.
    void Door(LevelLine& l, LevelRoom& room, bool door) {
        LevelDoorway dw;
        dw.source = source_;
        dw.door = door;
        dw.side = side(l, "side");
        dw.offset = l.Number("the offset");
        if (!door) dw.width = l.Number("the width");
        while (!l.AtEnd()) {
            if (l.Accept("width")) dw.width = l.Number("the width");
            else if (l.Accept("height")) dw.height = l.Number("the height");
            else if (door && l.Accept("name")) dw.name = std::string(l.Word("the name"));
            else if (door && l.Accept("hang")) dw.hang = std::string(l.Word("the kind of door to hang"));
            else l.End(door ? "width, height, name, hang" : "height");
        }
        const LevelStorey* s = d_.FindStorey(room.storey);
        float length = WallLength(room, dw.side);
        if (dw.width < 0.5f) Fail("a doorway must be at least 0.5 wide");
        if (dw.height < 1.0f || dw.height > s->height)
            Fail("doorway height " + Number(dw.height) + " must lie between 1 and the storey height " + Number(s->height));
        // Leaves at least 0.1 of wall on both sides. On a wall 4 long, an opening 1 wide fits with
        // offsets from about 0.6 to 3.4.
        if (dw.offset - dw.width / 2 < 0.1f || dw.offset + dw.width / 2 > length - 0.1f)
            Fail(std::string(door ? "door" : "arch") + " at " + Number(dw.offset) + " (width " + Number(dw.width) +
                 ") does not fit the " + SideName(dw.side) + " wall of '" + room.name + "' (length " + Number(length) +
                 ")");
        if (door) {
            // Numbers run per room and count unnamed doors only, so the first in room Hall is
            // Doorway_Hall_1. Adding an unnamed door above others shifts their names.
            if (dw.name.empty()) dw.name = "Doorway_" + room.name + "_" + std::to_string(++doorCount_[room.name]);
            objects_.ClaimDoorway(dw.name, source_);
        }
        room.doorways.push_back(std::move(dw));
    }

    static std::string SideName(WallSide s) {
        switch (s) {
            case WallSide::North: return "north";
            case WallSide::South: return "south";
            case WallSide::East: return "east";
            case WallSide::West: return "west";
        }
        // Reached only by a value outside the four sides.
        return "?";
    }

    void Hole(LevelLine& l, LevelRoom& room) {
        LevelRect h = Rect(l, {room.rect.x0, 0, room.rect.z0}, "hole");
        l.End();
        // The slack of 0.001 forgives rounding from adding the room's corner, so a hole drawn
        // exactly to the wall still passes.
        if (h.x0 < room.rect.x0 - 1e-3f || h.z0 < room.rect.z0 - 1e-3f || h.x1 > room.rect.x1 + 1e-3f ||
            h.z1 > room.rect.z1 + 1e-3f)
            Fail("hole reaches outside room '" + room.name + "'");
        room.holes.push_back(h);
    }

    // --- geometry -----------------------------------------------------------------------

    // A wall in a room reaches its ceiling unless told otherwise.
    float DefaultHeight(const Frame& f) const {
        return f.room ? d_.FindStorey(f.room->storey)->height : 3.0f;
    }

    void Wall(LevelLine& l, const Frame& f) {
        LevelWall w;
        w.source = source_;
        // Braces evaluate from left to right, so x is taken from the line before z. As arguments
        // of an ordinary function call, the two reads could happen in either order.
        w.a = {l.Number("x0") + f.origin.x, l.Number("z0") + f.origin.z};
        w.b = {l.Number("x1") + f.origin.x, l.Number("z1") + f.origin.z};
        w.material = MaterialName(l.Word("the material"));
        w.height = DefaultHeight(f);
        w.base = f.origin.y;
        // The height and base set above are defaults that these options replace. A base is
        // measured from the floor: on a storey at 3, `base 1` puts the foot at 4, and the height
        // does not shrink to make up for it.
        while (!l.AtEnd()) {
            if (l.Accept("height")) w.height = l.Number("the height");
            else if (l.Accept("base")) w.base = f.origin.y + l.Number("the base");
            else if (l.Accept("thick")) w.thickness = l.Number("the thickness");
            else l.End("height, base, thick");
        }
        if (glm::length(w.b - w.a) < 0.01f) Fail("wall has no length");
        if (w.height <= 0.0f) Fail("wall height must be above 0");
        if (w.thickness <= 0.0f) Fail("wall thickness must be above 0");
        d_.walls.push_back(std::move(w));
    }

    void Box(LevelLine& l, const Frame& f) {
        LevelBox b;
        b.source = source_;
        // Three numbers for the low corner, then three for the high one. The origin is added to
        // height as well, so inside a room y 0 is the storey's floor.
        for (int i = 0; i < 3; ++i) b.min[i] = l.Number(i == 0 ? "x0" : i == 1 ? "y0" : "z0") + f.origin[i];
        for (int i = 0; i < 3; ++i) b.max[i] = l.Number(i == 0 ? "x1" : i == 1 ? "y1" : "z1") + f.origin[i];
        b.material = MaterialName(l.Word("the material"));
        while (!l.AtEnd()) {
            if (l.Accept("rot")) b.yaw = l.Number("the yaw");
            else if (l.Accept("layer")) b.layer = LayerNumber(l.Word("the layer"));
            else if (l.Accept("nocollide")) b.collide = false;
            else if (l.Accept("ceiling")) b.ceiling = true;
            else if (l.Accept("walkable")) b.walkable = true;
            else l.End("rot, layer, nocollide, ceiling, walkable");
        }
        static const char* axes[] = {"x", "y", "z"};
        // Both corners were shifted alike, so this compares the numbers as written; the first flat
        // or reversed axis is named.
        for (int i = 0; i < 3; ++i)
            if (!(b.max[i] > b.min[i]))
                Fail(std::string("box has no volume (") + axes[i] + "1 must be above " + axes[i] + "0)");
        d_.boxes.push_back(std::move(b));
    }

    // Serves both keywords: a ramp refuses `steps` and keeps the default number, while stairs may
    // give it or have it worked out.
    void Stairs(LevelLine& l, const Frame& f, bool withSteps) {
        LevelStairs s;
        s.source = source_;
        s.rect = Rect(l, f.origin, withSteps ? "stairs" : "ramp");
        s.rises = side(l, "direction");
        s.rise = l.Number("the rise");
        s.material = MaterialName(l.Word("the material"));
        s.base = f.origin.y;
        bool stepsGiven = false;
        while (!l.AtEnd()) {
            if (withSteps && l.Accept("steps")) {
                s.steps = l.Integer("the number of steps", 1, 200);
                stepsGiven = true;
            } else if (l.Accept("base")) {
                s.base = f.origin.y + l.Number("the base");
            } else {
                l.End(withSteps ? "steps, base" : "base");
            }
        }
        if (s.rise <= 0.0f) Fail(std::string(withSteps ? "stairs" : "ramp") + " need a rise above 0");
        // The horizontal way is measured in the direction of climb: the depth when rising north or
        // south, the width when rising east or west.
        float run = s.rises == WallSide::North || s.rises == WallSide::South ? s.rect.Depth() : s.rect.Width();
        if (s.rise > run)
            Fail(std::string(withSteps ? "stairs" : "ramp") + " steeper than 45 degrees (rise " + Number(s.rise) +
                 " over " + Number(run) + ")");
        // Steps at most about 0.2 high: a rise of 3 gives 15 and 3.1 gives 16. The small
        // subtraction stops a quotient that lands a hair above a whole number from adding a step.
        if (withSteps && !stepsGiven) s.steps = std::max(1, static_cast<int>(std::ceil(s.rise / 0.2f - 1e-3f)));
        if (f.room && (s.rect.x0 < f.room->rect.x0 - 1e-3f || s.rect.x1 > f.room->rect.x1 + 1e-3f ||
                       s.rect.z0 < f.room->rect.z0 - 1e-3f || s.rect.z1 > f.room->rect.z1 + 1e-3f))
            Fail(std::string(withSteps ? "stairs reach" : "ramp reaches") + " outside room '" + f.room->name + "'");
        d_.stairs.push_back(std::move(s));
    }

    // --- whole-file checks ----------------------------------------------------------------

    // A doorway as a stretch of one wall line of a storey.
    struct WallStretch {
        int storey;
        bool alongX;   // the wall runs along x (a north or south wall)
        float line;    // its z (or x)
        float lo, hi;  // the opening along the wall
        // Points into the rooms, so the list of rooms must not change while the openings are
        // compared.
        const LevelDoorway* doorway;
    };

    void Finish() {
        if (Stopped()) return;
        if (d_.name.empty()) Error({d_.file, 0}, "no 'level NAME' line: every level file names its scene");
        std::vector<WallStretch> openings;
        for (const auto& r : d_.rooms)
            for (const auto& dw : r.doorways) {
                WallStretch w{r.storey, dw.side == WallSide::North || dw.side == WallSide::South, 0, 0, 0, &dw};
                float start = w.alongX ? r.rect.x0 : r.rect.z0;
                w.line = dw.side == WallSide::North ? r.rect.z1
                         : dw.side == WallSide::South ? r.rect.z0
                         : dw.side == WallSide::East  ? r.rect.x1
                                                      : r.rect.x0;
                // Turns the offset into world coordinates, so doorways of different rooms can be
                // compared. In a room starting at x 4, offset 2 and width 1 give 5.5 to 6.5.
                w.lo = start + dw.offset - dw.width / 2;
                w.hi = start + dw.offset + dw.width / 2;
                openings.push_back(w);
            }
        // Takes each pair once and puts the error on the later doorway, pointing back to the
        // earlier one.
        for (size_t i = 0; i < openings.size(); ++i)
            for (size_t j = 0; j < i; ++j) {
                const auto& a = openings[i];
                const auto& b = openings[j];
                // The east wall of one room and the west wall of its neighbour share a line when
                // their x agrees within 0.001, which is how a doorway declared in both rooms is
                // noticed.
                if (a.storey != b.storey || a.alongX != b.alongX || std::fabs(a.line - b.line) > 1e-3f) continue;
                // Openings that merely touch pass: 5.5 to 6.5 beside 6.5 to 7.5 is no overlap.
                if (a.lo < b.hi - 1e-3f && b.lo < a.hi - 1e-3f)
                    Error(a.doorway->source, "doorway overlaps the doorway at " +
                                                 atFull(b.doorway->source, a.doorway->source.file) +
                                                 " (declare a shared doorway in one room only)");
            }
        // The game's own rules across objects (a safe and its code pieces, ...).
        std::vector<LevelError> found;
        LevelKinds::RunChecks(d_, found);
        // Passed through Error and not copied straight over, so the limit on errors holds for
        // these as well.
        for (const auto& e : found) Error({e.file, e.line}, e.message);
    }

    // --- errors -------------------------------------------------------------------------

    void Error(const LevelSource& s, const std::string& message) {
        if (Stopped()) return;
        // The last place in the list is kept for this notice. Filling it makes Stopped true, which
        // ends the reading.
        if (d_.errors.size() + 1 == LevelParser::kMaxErrors) {
            d_.errors.push_back({s.file, s.line, "too many errors; stopping here"});
            return;
        }
        d_.errors.push_back({s.file, s.line, message});
    }
    bool Stopped() const { return halted_ || d_.errors.size() >= LevelParser::kMaxErrors; }
    // A limit of the whole level was reached: one error, and nothing more is read.
    void Halt(const LevelSource& s, const std::string& message) {
        // The error must go in before the flag is set, because Error drops whatever comes once the
        // parser has stopped.
        Error(s, message);
        halted_ = true;
    }

    LevelData& d_;
    LevelObjectReader objects_;
    LevelSource source_;
    std::optional<int> storey_;
    std::optional<size_t> roomIndex_;
    std::map<std::string, LevelSource> once_;
    std::map<std::string, LevelSource> roomNames_;
    std::map<std::string, int> doorCount_;
    // Resolved paths of the files being read at this moment, outermost first.
    std::vector<std::string> includeStack_;
    std::vector<fs::path> roots_;
    size_t includes_ = 0;
    size_t lines_ = 0;
    size_t bytes_ = 0;
    bool halted_ = false;
};

}  // namespace

// Returns a level even when there were errors, so the caller has to look at its error list.
LevelData LevelParser::ParseText(std::string_view text, const std::string& fileName) {
    LevelData data;
    Parser(data).ParseTop(text, fileName);
    return data;
}

LevelData LevelParser::ParseFile(const std::string& path) {
    std::string text, problem;
    if (!readFile(path, text, problem)) {
        // An unreadable file gives an empty level with one error, so callers handle it like a
        // faulty text.
        LevelData data;
        data.file = path;
        data.errors.push_back({path, 0, problem});
        return data;
    }
    return ParseText(text, path);
}

// Takes the first line whose keyword is `level`, without following includes or checking the rest.
// No value means that the file could not be read, has no such line, or has something other than
// one word after the keyword.
std::optional<std::string> LevelParser::ReadLevelName(const std::string& path) {
    // Only as far as the name: every level in the folder is named at start.
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) return std::nullopt;
    if (auto size = fs::file_size(path, ec); ec || size > LevelParser::kMaxFileBytes) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    std::string raw;
    while (std::getline(in, raw)) {
        // Cuts comments as the parser does, so a commented-out level line is passed over.
        if (auto hash = raw.find('#'); hash != std::string::npos) raw.resize(hash);
        LevelLine line(raw);
        if (line.Keyword() == "level") {
            if (line.Remaining() != 1) return std::nullopt;
            return std::string(line.Peek());
        }
    }
    return std::nullopt;
}

}  // namespace ocels
