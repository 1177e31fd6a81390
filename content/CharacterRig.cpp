/*
 * Builds jointed bodies out of boxes, balls and rods, and places them for a pose. ForKind picks a
 * builder by name and keeps the finished rig; people and most monsters go through Humanoid with a
 * Look from the table or one drawn from the name's hash. A builder sets the joints with
 * SetSkeleton, collects shapes in a ModelKit and calls AddPart to hang them on a joint, so shapes
 * belong to the next AddPart after them. CharacterRig::Place later multiplies the joint matrices
 * down from the root and emits one FigurePart per part.
 */
#include "content/CharacterRig.h"

#include "engine/render/ModelKit.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cctype>
#include <initializer_list>
#include <map>

namespace ocels {

namespace {

using V = glm::vec3;
constexpr float kTau = 6.2831853f;

// Humanoid has one switch for hair and one for hats, so a new value in either list needs its case
// there.
enum class Hair { None, Short, Long, Bun };
enum class Hat { None, Pointed, Helmet, Santa, Cap, GasMask, Horns, Hood, Straw };

// How a humanoid looks: colours and proportions.
struct Look {
    // NamedLooks fills these fields with designated initializers, which C++ accepts only in
    // declaration order. Moving a field here stops the entries that use it from compiling.
    V skin{0.80f, 0.64f, 0.52f};
    V shirt{0.30f, 0.32f, 0.38f};
    V trousers{0.18f, 0.18f, 0.22f};
    V shoes{0.08f, 0.07f, 0.06f};
    V hair{0.15f, 0.10f, 0.06f};
    V eyes{0.10f, 0.10f, 0.10f};
    // Added as emission to the part that holds the eyes; the zero default gives plain people eyes
    // that do not shine.
    V eyeGlow{0.0f};        // monsters' eyes shine in the dark
    V mouth{0.12f, 0.03f, 0.03f};
    Hair hairKind = Hair::Short;
    Hat hat = Hat::None;
    bool dress = false;     // a long skirt instead of trousers
    bool beard = false;
    bool catEars = false;
    // Leaves out the modelled eyes and puts a flat plate in front of the face to carry the
    // texture.
    bool faceTexture = false;
    // In metres. Shapes are modelled for 1.8 and scaled as a whole, so this changes the limbs'
    // thickness too.
    float height = 1.8f;
    float thin = 1.0f;      // limb and body width
    float head = 1.0f;      // head size
    // Stretches the arms alone. Above 1.1 the hands also get long fingers.
    float arms = 1.0f;      // arm length
    // A value below 1 also makes the poser treat the figure as a monster.
    float opacity = 1.0f;
    bool grin = false;      // a wide mouth with teeth
    // The monsters' own features.
    bool bones = false;     // a skeleton: bare bones for limbs, a ribcage, a skull
    bool hunch = false;     // the head hangs forward and low
    bool longNose = false;  // a witch's nose and chin
    bool mask = false;      // a surgeon's mask over mouth and nose
    bool blood = false;     // red stains down the front
    bool stitches = false;  // a sack face sewn shut, straw at the cuffs
    bool staff = false;     // a staff in the right hand
    bool tattered = false;  // the hem hangs in rags
    float headTilt = 0.0f;  // degrees the head leans to one side
    // Black doubles as "none" for the band down the front of a dress.
    V trim{0.0f};           // a second colour (a hat band, the coat's lapels, straw)
};

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}

// The 32-bit FNV-1a hash, written out here so that a name gives the same look in every run and on
// every platform; std::hash promises neither. The multiplication wraps by design.
uint32_t Hash(const std::string& s) {
    uint32_t h = 2166136261u;
    for (char c : s) h = (h ^ uint8_t(c)) * 16777619u;
    return h;
}

// Walks the six sections of the colour circle. For h = 90, a is 1.5 and x is 0.5, which gives
// (0.5, 1, 0). The saturation then mixes that with white and val darkens it: 0.5 and 0.3 turn it
// into (0.225, 0.3, 0.15).
V Hue(uint32_t h, float sat, float val) {
    float a = float(h % 360) / 60.0f;
    float x = 1.0f - std::abs(std::fmod(a, 2.0f) - 1.0f);
    V c = a < 1 ? V(1, x, 0) : a < 2 ? V(x, 1, 0) : a < 3 ? V(0, 1, x) : a < 4 ? V(0, x, 1) : a < 5 ? V(x, 0, 1) : V(1, 0, x);
    return glm::mix(V(1.0f), c, sat) * val;
}

// The looks of the named figures, in Look's field order; what an entry leaves out is the
// plain person's.
const std::map<std::string, Look, std::less<>>& NamedLooks() {
    // Built on the first call and kept for the rest of the program, so the returned reference
    // stays valid. Keys must be lower case, because LookFor lowers the kind before it searches.
    static const std::map<std::string, Look, std::less<>> looks = [] {
        // Colours used more than once are named here, so that a robe and its trousers, or a set of
        // similar figures, stay in step.
        const V rizuziSkin{0.80f, 0.78f, 0.76f}, rizuziRobe{0.72f, 0.70f, 0.66f};
        const V witchRobe{0.08f, 0.06f, 0.1f}, bone{0.86f, 0.83f, 0.74f}, sorcererRobe{0.12f, 0.05f, 0.28f};
        const V sheet{0.92f, 0.93f, 0.96f}, greySheet{0.7f, 0.72f, 0.76f}, demonSkin{0.55f, 0.08f, 0.05f};
        const V ladyDress{0.55f, 0.57f, 0.62f}, suit{0.12f, 0.12f, 0.14f}, prisonOrange{0.9f, 0.45f, 0.1f};
        const V armour{0.6f, 0.62f, 0.66f}, armourLegs{0.45f, 0.47f, 0.5f}, armourFeet{0.4f, 0.4f, 0.42f};
        const V witchcraftRobe{0.18f, 0.08f, 0.25f}, santaRed{0.7f, 0.08f, 0.08f}, shadow{0.25f, 0.25f, 0.25f};
        const V girlsTrousers{0.15f, 0.18f, 0.32f}, brownHair{0.25f, 0.12f, 0.06f};
        const V whiteShirt{0.85f, 0.85f, 0.88f}, navy{0.1f, 0.1f, 0.15f}, black{0.05f, 0.05f, 0.05f};
        return std::map<std::string, Look, std::less<>>{
            {"rizuzi", {.skin = rizuziSkin, .shirt = rizuziRobe, .trousers = rizuziRobe, .shoes = rizuziSkin,
                        .hair = {0.03f, 0.03f, 0.03f}, .eyes = {1.0f, 0.12f, 0.06f}, .eyeGlow = {0.9f, 0.08f, 0.04f},
                        .mouth = {0.02f, 0.0f, 0.0f}, .hairKind = Hair::Long, .dress = true, .height = 2.05f,
                        .thin = 0.8f, .arms = 1.25f}},
            {"charlie", {.skin = {0.62f, 0.72f, 0.80f}, .shirt = {0.32f, 0.36f, 0.48f}, .trousers = {0.22f, 0.24f, 0.32f},
                         .eyes = {0.02f, 0.02f, 0.03f}, .eyeGlow = {0.55f, 0.75f, 1.0f}, .hairKind = Hair::None,
                         .height = 1.45f, .head = 1.4f, .opacity = 0.92f, .grin = true}},
            {"witch", {.skin = {0.55f, 0.66f, 0.45f}, .shirt = witchRobe, .trousers = witchRobe,
                       .hair = {0.55f, 0.55f, 0.52f}, .eyes = {0.9f, 0.8f, 0.1f}, .eyeGlow = {0.6f, 0.55f, 0.05f},
                       .hairKind = Hair::Long, .hat = Hat::Pointed, .dress = true, .height = 1.75f, .thin = 0.8f,
                       .arms = 1.2f, .grin = true, .hunch = true, .longNose = true, .tattered = true}},
            {"sceleton", {.skin = bone, .shirt = bone, .trousers = bone, .shoes = bone, .eyes = {0.02f, 0.02f, 0.02f},
                          .eyeGlow = {0.9f, 0.3f, 0.05f}, .mouth = {0.05f, 0.04f, 0.03f}, .hairKind = Hair::None,
                          .height = 1.85f, .thin = 0.55f, .grin = true, .bones = true}},
            {"sorcerer", {.skin = {0.62f, 0.56f, 0.5f}, .shirt = sorcererRobe, .trousers = sorcererRobe,
                          .eyes = {0.3f, 0.6f, 1.0f}, .eyeGlow = {0.3f, 0.55f, 1.0f}, .hairKind = Hair::None,
                          .hat = Hat::Hood, .dress = true, .beard = true, .height = 1.95f, .staff = true,
                          .trim = {0.75f, 0.6f, 0.15f}}},
            // A white sheet with holes for eyes; the floating girl is a smaller one in grey.
            {"ghostw", {.skin = sheet, .shirt = sheet, .trousers = sheet, .eyes = {0.0f, 0.0f, 0.0f},
                        .hairKind = Hair::None, .height = 2.1f, .opacity = 0.8f}},
            {"meandergirl", {.skin = greySheet, .shirt = greySheet, .trousers = greySheet, .eyes = {0.0f, 0.0f, 0.0f},
                             .hairKind = Hair::None, .height = 1.5f, .opacity = 0.8f}},
            {"scarecrow", {.skin = {0.72f, 0.6f, 0.38f}, .shirt = {0.45f, 0.18f, 0.14f}, .trousers = {0.25f, 0.3f, 0.42f},
                           .shoes = {0.2f, 0.14f, 0.08f}, .eyes = {1.0f, 0.5f, 0.05f}, .eyeGlow = {1.0f, 0.45f, 0.05f},
                           .hairKind = Hair::None, .hat = Hat::Straw, .height = 1.95f, .thin = 0.7f, .arms = 1.3f,
                           .stitches = true, .headTilt = 18.0f, .trim = {0.85f, 0.75f, 0.35f}}},
            {"demon", {.skin = demonSkin, .shirt = demonSkin * 0.8f, .trousers = {0.1f, 0.05f, 0.04f},
                       .shoes = {0.05f, 0.03f, 0.02f}, .eyes = {1.0f, 0.85f, 0.1f}, .eyeGlow = {1.0f, 0.7f, 0.05f},
                       .hairKind = Hair::None, .hat = Hat::Horns, .height = 2.35f, .thin = 1.35f, .arms = 1.2f,
                       .grin = true}},
            {"freak", {.skin = {0.7f, 0.62f, 0.58f}, .shirt = {0.35f, 0.33f, 0.3f}, .trousers = {0.2f, 0.2f, 0.18f},
                       .eyes = {0.85f, 0.9f, 0.2f}, .eyeGlow = {0.5f, 0.6f, 0.1f}, .hairKind = Hair::None,
                       .height = 1.9f, .thin = 0.75f, .head = 1.45f, .arms = 1.45f, .grin = true, .hunch = true,
                       .blood = true, .headTilt = -25.0f}},
            // The banshee: a long grey dress that hides her feet, white hair to her waist.
            {"lady", {.skin = {0.78f, 0.8f, 0.84f}, .shirt = ladyDress, .trousers = ladyDress, .shoes = ladyDress,
                      .hair = {0.9f, 0.9f, 0.92f}, .eyes = {0.0f, 0.0f, 0.0f}, .eyeGlow = {0.4f, 0.7f, 0.9f},
                      .mouth = {0.01f, 0.0f, 0.0f}, .hairKind = Hair::Long, .dress = true, .height = 1.85f,
                      .thin = 0.8f, .arms = 1.25f, .opacity = 0.85f, .tattered = true}},
            // The long coat is the dress.
            {"doctor", {.skin = {0.8f, 0.72f, 0.66f}, .shirt = {0.9f, 0.9f, 0.88f}, .trousers = {0.25f, 0.3f, 0.32f},
                        .hair = {0.2f, 0.2f, 0.2f}, .eyes = {0.6f, 0.1f, 0.1f}, .eyeGlow = {0.5f, 0.05f, 0.05f},
                        .hairKind = Hair::Short, .dress = true, .height = 1.9f, .mask = true, .blood = true,
                        .trim = {0.45f, 0.6f, 0.6f}}},
            {"custom", {.skin = {0.70f, 0.60f, 0.55f}, .shirt = {0.12f, 0.12f, 0.12f}, .trousers = {0.08f, 0.08f, 0.08f},
                        .hairKind = Hair::None, .faceTexture = true, .height = 1.95f, .arms = 1.15f}},
            {"female", {.shirt = {0.55f, 0.12f, 0.16f}, .trousers = girlsTrousers, .hair = brownHair,
                        .hairKind = Hair::Long, .height = 1.68f, .thin = 0.9f}},
            {"girl2", {.shirt = {0.25f, 0.45f, 0.55f}, .trousers = girlsTrousers, .hair = {0.75f, 0.6f, 0.3f},
                       .hairKind = Hair::Long, .height = 1.68f, .thin = 0.9f}},
            {"newgirl", {.shirt = {0.6f, 0.5f, 0.2f}, .trousers = girlsTrousers, .hair = brownHair,
                         .hairKind = Hair::Long, .height = 1.68f, .thin = 0.9f}},
            {"male", {.shirt = {0.28f, 0.36f, 0.24f}}},
            {"businessman", {.shirt = suit, .trousers = suit, .hair = {0.1f, 0.1f, 0.1f}}},
            {"prisoner", {.shirt = prisonOrange, .trousers = prisonOrange, .hairKind = Hair::None}},
            {"rebel", {.shirt = {0.2f, 0.2f, 0.2f}, .trousers = {0.25f, 0.3f, 0.45f}, .hat = Hat::Cap}},
            {"soldier_gas", {.shirt = {0.28f, 0.32f, 0.2f}, .trousers = {0.26f, 0.3f, 0.18f}, .hat = Hat::GasMask}},
            {"knight", {.shirt = armour, .trousers = armourLegs, .shoes = armourFeet, .hairKind = Hair::None,
                        .hat = Hat::Helmet}},
            {"warrior", {.shirt = armour, .trousers = armourLegs, .shoes = armourFeet, .hairKind = Hair::Long}},
            {"catgirl", {.shirt = {0.9f, 0.6f, 0.7f}, .hair = {0.9f, 0.85f, 0.8f}, .hairKind = Hair::Long,
                         .catEars = true, .height = 1.65f, .thin = 0.9f}},
            {"witchcraft", {.shirt = witchcraftRobe, .trousers = witchcraftRobe, .hair = {0.6f, 0.2f, 0.1f},
                            .hairKind = Hair::Long, .hat = Hat::Pointed, .dress = true}},
            {"santa", {.shirt = santaRed, .trousers = santaRed, .hat = Hat::Santa, .beard = true, .thin = 1.2f}},
            {"korean", {.shirt = whiteShirt, .trousers = navy, .hair = black, .hairKind = Hair::Short}},
            {"kr", {.shirt = whiteShirt, .trousers = navy, .hair = black, .hairKind = Hair::Bun}},
            {"ch", {.shirt = {0.7f, 0.1f, 0.1f}, .trousers = navy, .hair = black, .hairKind = Hair::Short}},
            {"soon", {.skin = shadow, .shirt = shadow, .trousers = shadow, .shoes = shadow, .hairKind = Hair::None}},
        };
    }();
    return looks;
}

// A monster of the roster without a look of its own: grey skin, rags in a colour of its
// name, glowing eyes, long arms.
Look RosterLook(const std::string& kind) {
    // One hash feeds all the choices, with different shifts so that skin, clothes, eyes, hair,
    // height and grin do not all change together.
    uint32_t h = Hash(kind);
    Look l;
    // The skin is 70% fixed grey and 30% the name's hue, which keeps these monsters pale whatever
    // the hash says.
    l.skin = glm::mix(V(0.5f, 0.52f, 0.48f), Hue(h, 0.3f, 0.6f), 0.3f);
    l.shirt = Hue(h >> 8, 0.5f, 0.3f);
    l.trousers = l.shirt * 0.7f;
    l.eyes = Hue(h >> 4, 0.9f, 1.0f);
    l.eyeGlow = l.eyes * 0.8f;
    l.hairKind = (h >> 12) % 2 ? Hair::Long : Hair::None;
    l.hair = {0.05f, 0.05f, 0.05f};
    // The remainder is 0 to 29, so heights run from 1.90 to 2.19 m. Even the smallest has a scale
    // of 1.056, just over the 1.05 at which the poser uses its monster poses.
    l.height = 1.9f + float((h >> 16) % 30) / 100.0f;
    // Above the 1.1 that brings long fingers.
    l.arms = 1.2f;
    l.thin = 0.85f;
    l.grin = (h >> 20) % 2 == 1;
    return l;
}

// The named figures' looks; other monster kinds get one drawn from their name.
Look LookFor(const std::string& kind) {
    // The result is a copy, so the caller may change it without touching the table. A kind missing
    // from the table is not an error; it gets a look from its hash.
    std::string k = Lower(kind);
    const auto& named = NamedLooks();
    auto it = named.find(k);
    return it != named.end() ? it->second : RosterLook(k);
}

// Turns what the kit has collected into one mesh on joint j. The builders go on using the same kit
// and count on Build leaving it empty. Emission and the face texture apply to a whole part, so
// anything that glows needs its own call, even on a joint that already has a part.
void AddPart(CharacterRig& rig, Joint j, ModelKit& kit, V emission = V(0.0f), bool face = false) {
    CharacterRig::Part p;
    p.joint = j;
    p.mesh = kit.Build("rig");
    p.emission = emission;
    p.faceTexture = face;
    rig.parts.push_back(std::move(p));
}

// Where a figure's joints sit. The limbs come in pairs: the table gives the right one
// (+x) and the left mirrors it.
struct Skeleton {
    // The hips are measured from the figure's origin at floor level, the others from their parent
    // joint.
    V hips, spine, head, jaw;
    Joint shoulderParent = Joint::Spine;  // a four-legged body hangs its front legs from the root
    V shoulder;                           // the right arm, or the right front leg
    float elbow = 0.0f;                   // how far below the shoulder
    V hip;                                // the right leg, or the right hind leg
    float knee = 0.0f;                    // how far below the hip
    V tail{0.0f};
};

// Both body plans use this one set of joints, so a pose can be applied to any rig. A joint without
// a part is allowed: its matrix is computed and nothing is drawn for it.
void SetSkeleton(CharacterRig& rig, const Skeleton& s) {
    // The Root names itself as parent; Place starts from joint 0 and does not look that entry up.
    auto set = [&](Joint j, Joint parent, V offset) { rig.joints[size_t(j)] = {parent, offset}; };
    // Multiplying by this flips x alone, so a right shoulder at 0.22 gives a left one at -0.22.
    const V left{-1.0f, 1.0f, 1.0f};
    set(Joint::Root, Joint::Root, s.hips);
    set(Joint::Spine, Joint::Root, s.spine);
    set(Joint::Head, Joint::Spine, s.head);
    set(Joint::Jaw, Joint::Head, s.jaw);
    set(Joint::ArmL, s.shoulderParent, s.shoulder * left);
    set(Joint::ArmR, s.shoulderParent, s.shoulder);
    set(Joint::ElbowL, Joint::ArmL, {0, -s.elbow, 0});
    set(Joint::ElbowR, Joint::ArmR, {0, -s.elbow, 0});
    set(Joint::LegL, Joint::Root, s.hip * left);
    set(Joint::LegR, Joint::Root, s.hip);
    set(Joint::KneeL, Joint::LegL, {0, -s.knee, 0});
    set(Joint::KneeR, Joint::LegR, {0, -s.knee, 0});
    set(Joint::Tail, Joint::Root, s.tail);
}

// Legs of two rods each, hanging from their joints, and a foot under the lower one.
struct Legs {
    // The callers fill this struct by position, so the order of the fields matters. The "At"
    // heights are negative, since the rods hang below their joints.
    float upperAt, upperRadius, upperLength;  // the rod's centre below its joint, its size
    float lowerAt, lowerRadius, lowerLength;
    V colour;
    V footAt, footSize, footColour;
    int sides = 8;
};

// Upper and lower legs are separate parts on separate joints, which lets a knee bend. A
// four-legged caller passes its front and hind joints together, so all four legs get the same
// shape.
void AddLegs(CharacterRig& rig, ModelKit& k, const Legs& l, std::initializer_list<Joint> uppers,
             std::initializer_list<Joint> lowers) {
    for (Joint j : uppers) {
        k.Rod({0, l.upperAt, 0}, l.upperRadius, l.upperLength, l.colour, V(0.0f), l.sides);
        AddPart(rig, j, k);
    }
    for (Joint j : lowers) {
        k.Rod({0, l.lowerAt, 0}, l.lowerRadius, l.lowerLength, l.colour, V(0.0f), l.sides);
        // The foot belongs to the lower leg's part and turns with the knee; there is no ankle
        // joint.
        k.Box(l.footAt, l.footSize, l.footColour);
        AddPart(rig, j, k);
    }
}

CharacterRig Humanoid(const Look& l) {
    CharacterRig rig;
    // Everything below is sized for a body of 1.8 m, and the poser applies this factor when it
    // places the figure. A 1.45 m look gives 0.81.
    rig.heightScale = l.height / 1.8f;
    rig.opacity = l.opacity;
    const float t = l.thin, a = l.arms, hd = l.head;
    // The leg offsets add up to the floor: 0.95 - 0.04 - 0.44 - 0.44 puts the foot's centre at
    // 0.03, and a foot 0.06 high then stands at 0. A change to the hips, the knee or the foot has
    // to keep that sum, or the figure floats or sinks.
    SetSkeleton(rig, {.hips = {0, 0.95f, 0},
                      .spine = {0, 0.08f, 0},
                      .head = l.hunch ? V(0, 0.44f, 0.16f) : V(0, 0.52f, 0),
                      .jaw = {0, 0.11f * hd, 0.112f * hd},
                      .shoulder = {0.22f * t, 0.46f, 0},
                      .elbow = 0.29f * a,
                      .hip = {0.1f * t, -0.04f, 0},
                      .knee = 0.44f});

    ModelKit k;
    // Hips and body.
    if (!l.bones) k.Box({0, -0.01f, 0}, {0.34f * t, 0.2f, 0.21f * t}, l.dress ? l.shirt : l.trousers);
    // The skirt hangs from the Root joint, so the legs swing inside it and do not bend it.
    if (l.dress) k.Add(*MeshBuilder::Cylinder(0.2f * t, 0.6f, 10), {0, -0.35f, 0}, l.shirt * 0.9f, {1.0f, 1.0f, 0.8f});
    if (l.dress && l.tattered)
        // Rags hanging from the hem to the floor.
        for (int i = 0; i < 8; ++i) {
            // Eight strips 45 degrees apart, each turned by its own angle to face outwards. The i
            // % 3 staggers them in steps of 5 cm for an uneven hem. Inside this loop a is the
            // angle and hides the arm length of the same name.
            float a = kTau * float(i) / 8.0f;
            k.Box({0.2f * t * std::sin(a), -0.75f - 0.05f * float(i % 3), 0.16f * t * std::cos(a)}, {0.09f, 0.28f, 0.02f},
                  l.shirt * 0.8f, {0, glm::degrees(a), 0});
        }
    if (l.bones) k.Box({0, -0.01f, 0}, {0.3f, 0.08f, 0.12f}, l.skin);  // the pelvis
    AddPart(rig, Joint::Root, k);
    if (l.bones) {
        // A spine, a ribcage of hoops and the collar bones.
        k.Rod({0, 0.25f, -0.04f}, 0.025f, 0.52f, l.skin, V(0.0f), 6);
        // The hoops shrink on the way down, from a radius of 0.13 at 0.42 m to 0.09 at 0.14 m, and
        // are flattened front to back.
        for (int i = 0; i < 5; ++i)
            k.Add(*MeshBuilder::Cylinder(0.13f - 0.01f * float(i), 0.025f, 12), {0, 0.42f - 0.07f * float(i), 0.02f}, l.skin,
                  {1.0f, 1.0f, 0.7f});
        k.Box({0, 0.48f, 0}, {0.34f, 0.03f, 0.04f}, l.skin);
    } else {
        k.Box({0, 0.25f, 0}, {0.38f * t, 0.5f, 0.22f * t}, l.shirt);
        if (l.hunch) k.Ball({0, 0.44f, -0.08f}, 0.16f * t, l.shirt, {1.1f, 0.8f, 0.9f}, 8);  // the hump
        // The shirt's front lies at 0.11 * t. The band and the stains are centred slightly beyond
        // it, so their faces do not share a plane with the cloth and flicker.
        if (l.dress && l.trim != V(0.0f)) k.Box({0, 0.3f, 0.115f * t}, {0.06f, 0.42f, 0.01f}, l.trim);  // lapels, a robe's band
        if (l.blood)
            for (int i = 0; i < 4; ++i)
                k.Box({-0.1f + 0.07f * float(i), 0.3f - 0.06f * float(i % 3), 0.113f * t}, {0.05f, 0.08f + 0.04f * float(i % 2), 0.01f},
                      V(0.45f, 0.02f, 0.02f));
        k.Box({0, 0.5f, 0}, {0.12f, 0.08f, 0.1f}, l.skin);
    }
    if (l.beard) k.Box({0, 0.56f, 0.1f}, {0.2f, l.hat == Hat::Hood ? 0.3f : 0.16f, 0.06f}, V(0.92f));
    AddPart(rig, Joint::Spine, k);

    // The head and its face, looking along +z.
    k.Ball({0, 0.14f * hd, 0}, 0.11f * hd, l.skin, {0.95f, 1.12f, 1.02f}, 10);
    // The face is modelled in the Head joint's space and multiplied by hd, so a large head moves
    // its features outwards along with its surface.
    k.Box({0, 0.04f * hd, 0.02f}, {0.13f * hd, 0.06f, 0.16f * hd}, l.skin);   // chin and jaw line
    if (!l.bones) k.Box({0, 0.13f * hd, 0.115f * hd}, {0.025f, 0.05f, 0.03f}, l.skin * 0.92f);  // nose
    else k.Box({0, 0.12f * hd, 0.108f * hd}, {0.03f, 0.03f, 0.01f}, V(0.05f));                     // its hole
    if (l.longNose) {
        k.Box({0, 0.11f * hd, 0.15f * hd}, {0.03f, 0.035f, 0.09f}, l.skin * 0.9f, {-20, 0, 0});
        k.Box({0, 0.01f, 0.1f * hd}, {0.05f, 0.04f, 0.06f}, l.skin * 0.9f);  // the chin
    }
    if (l.mask) k.Box({0, 0.07f * hd, 0.11f * hd}, {0.15f * hd, 0.09f, 0.02f}, V(0.55f, 0.72f, 0.75f));
    if (l.stitches)
        for (int i = 0; i < 5; ++i) k.Box({-0.05f + 0.025f * float(i), 0.06f * hd, 0.112f * hd}, {0.006f, 0.03f, 0.006f}, V(0.1f));
    // The brows take their colour from the hair field even when the figure has no hair. The
    // opposite tilts raise the outer ends, which gives a scowl.
    for (float s : {-1.0f, 1.0f}) k.Box({s * 0.045f * hd, 0.205f * hd, 0.104f * hd}, {0.05f * hd, 0.012f, 0.012f}, l.hair * 0.8f,
                                        {0, 0, s * 8.0f});
    switch (l.hairKind) {
        case Hair::None: break;
        case Hair::Short: k.Box({0, 0.23f * hd, -0.015f}, {0.23f * hd, 0.08f * hd, 0.23f * hd}, l.hair); break;
        case Hair::Bun:
            k.Box({0, 0.23f * hd, -0.015f}, {0.23f * hd, 0.08f * hd, 0.23f * hd}, l.hair);
            k.Ball({0, 0.3f * hd, -0.08f}, 0.06f, l.hair, V(1.0f), 8);
            break;
        case Hair::Long:
            k.Box({0, 0.23f * hd, -0.01f}, {0.24f * hd, 0.08f * hd, 0.24f * hd}, l.hair);
            // The hair down the back is part of the head's mesh, so it swings stiffly with the
            // head.
            k.Box({0, -0.08f * hd, -0.1f * hd}, {0.25f * hd, 0.55f * hd, 0.06f}, l.hair);
            for (float s : {-1.0f, 1.0f}) k.Box({s * 0.115f * hd, 0.05f * hd, 0.02f}, {0.03f, 0.34f * hd, 0.18f * hd}, l.hair);
            break;
    }
    // Chosen independently of the hair, which has already been added: a figure with a cap and
    // short hair gets both shapes.
    switch (l.hat) {
        case Hat::None: break;
        case Hat::Pointed:
            k.Rod({0, 0.27f * hd, 0}, 0.2f, 0.02f, V(0.1f, 0.05f, 0.12f), V(0.0f), 12);
            // Four rods narrowing from 0.1 to 0.028. They sit 7 cm apart and are 8 cm long, so
            // they overlap and leave no gaps, and each steps back 1 cm to bend the tip.
            for (int i = 0; i < 4; ++i)
                k.Rod({0, 0.32f + 0.07f * float(i), -0.01f * float(i)}, 0.1f - 0.024f * float(i), 0.08f, V(0.1f, 0.05f, 0.12f));
            break;
        case Hat::Helmet:
            k.Ball({0, 0.16f * hd, 0}, 0.135f, V(0.6f, 0.62f, 0.66f), {1.0f, 1.1f, 1.05f}, 10);
            k.Box({0, 0.15f, 0.125f}, {0.16f, 0.02f, 0.02f}, V(0.05f));
            break;
        case Hat::Santa:
            k.Rod({0, 0.25f, 0}, 0.125f, 0.05f, V(0.95f), V(0.0f), 12);
            k.Rod({0, 0.31f, -0.02f}, 0.09f, 0.1f, V(0.7f, 0.08f, 0.08f), {-20, 0, 0});
            k.Ball({0, 0.37f, -0.08f}, 0.035f, V(0.95f), V(1.0f), 6);
            break;
        case Hat::Cap:
            k.Box({0, 0.25f, 0}, {0.23f, 0.06f, 0.23f}, V(0.5f, 0.1f, 0.1f));
            k.Box({0, 0.23f, 0.15f}, {0.2f, 0.015f, 0.1f}, V(0.5f, 0.1f, 0.1f));
            break;
        case Hat::Horns:
            // The pieces lean outwards by 20, 32, 44 and 56 degrees, which curves the horn; sd
            // mirrors both the position and the lean.
            for (float sd : {-1.0f, 1.0f})
                for (int i = 0; i < 4; ++i)
                    k.Rod({sd * (0.07f + 0.035f * float(i)), 0.25f * hd + 0.05f * float(i), -0.01f * float(i)}, 0.03f - 0.006f * float(i),
                          0.07f, V(0.15f, 0.12f, 0.1f), {0, 0, -sd * (20.0f + 12.0f * float(i))}, 8);
            break;
        case Hat::Hood:
            k.Ball({0, 0.16f * hd, -0.03f}, 0.15f * hd, l.shirt * 0.8f, {1.05f, 1.2f, 1.15f}, 10);
            k.Rod({0, 0.3f * hd, -0.06f}, 0.05f, 0.12f, l.shirt * 0.8f, {-30, 0, 0}, 8);  // its point
            k.Box({0, 0.04f * hd, 0.05f}, {0.3f * hd, 0.03f, 0.2f * hd}, l.trim);
            break;
        case Hat::Straw:
            k.Add(*MeshBuilder::Cylinder(0.3f, 0.02f, 14), {0, 0.25f * hd, 0}, l.trim, V(1.0f), {8, 0, 6});
            k.Rod({0, 0.3f * hd, 0}, 0.12f, 0.12f, l.trim * 0.85f, {8, 0, 6}, 10);
            for (int i = 0; i < 6; ++i)  // straw poking out under the brim
                k.Box({-0.1f + 0.04f * float(i), 0.2f * hd, -0.12f}, {0.01f, 0.08f, 0.01f}, l.trim, {0, 0, -30.0f + 12.0f * float(i)});
            break;
        case Hat::GasMask:
            k.Ball({0, 0.14f, 0.02f}, 0.118f, V(0.2f, 0.22f, 0.18f), {1.0f, 1.1f, 1.05f}, 10);
            k.Rod({0, 0.06f, 0.14f}, 0.04f, 0.08f, V(0.12f), {90, 0, 0});
            break;
    }
    if (l.catEars)
        for (float s : {-1.0f, 1.0f}) k.Box({s * 0.07f, 0.3f * hd, 0}, {0.05f, 0.08f, 0.03f}, l.hair, {0, 0, -s * 15.0f});
    AddPart(rig, Joint::Head, k);
    // The eyes apart from the head, so that they may shine.
    if (l.hat != Hat::GasMask && !l.faceTexture) {
        for (float s : {-1.0f, 1.0f}) {
            // The white ball reaches 0.120 in front of the head's centre and the iris 0.125 (at
            // head size 1), so the iris shows 5 mm proud. Both are in one part, so the glow covers
            // the white as well.
            k.Ball({s * 0.042f * hd, 0.165f * hd, 0.098f * hd}, (l.bones ? 0.03f : 0.022f) * hd, l.bones ? V(0.03f) : V(0.95f),
                   V(1.0f), 8);
            k.Ball({s * 0.042f * hd, 0.165f * hd, 0.114f * hd}, 0.011f * hd, l.eyes, V(1.0f), 6);
        }
        AddPart(rig, Joint::Head, k, l.eyeGlow);
    } else if (l.hat == Hat::GasMask) {
        // The mask's lenses are added without emission, so the look's eyeGlow has no effect on a
        // figure that wears one.
        for (float s : {-1.0f, 1.0f}) k.Rod({s * 0.045f, 0.17f, 0.11f}, 0.03f, 0.02f, V(0.6f, 0.7f, 0.6f), {90, 0, 0});
        AddPart(rig, Joint::Head, k);
    }
    if (l.faceTexture) {
        // The photo sits on a flat face plate.
        k.Box({0, 0.12f * hd, 0.11f * hd}, {0.17f * hd, 0.21f * hd, 0.004f}, V(1.0f));
        // The texture flag covers a whole part, so the plate cannot share a mesh with the head.
        AddPart(rig, Joint::Head, k, V(0.0f), true);
    }
    // The mouth: a dark slot that the jaw's scale opens.
    k.Box({0, -0.005f, 0}, {l.grin ? 0.12f * hd : 0.06f * hd, 0.014f, 0.012f}, l.mouth);
    // The teeth hang from the Jaw with the mouth and are stretched by the same scale when it
    // opens.
    if (l.grin)
        for (int i = 0; i < 5; ++i) k.Box({-0.044f * hd + 0.022f * hd * float(i), 0.0f, 0.006f}, {0.012f, 0.01f, 0.004f}, V(0.9f));
    AddPart(rig, Joint::Jaw, k);

    // Arms and legs hang from their joints.
    const V sleeve = l.bones ? l.skin : l.shirt;
    for (Joint arm : {Joint::ArmL, Joint::ArmR}) {
        // The rod is centred at 0.145 and 0.3 long, so it ends at 0.295, just past the elbow at
        // 0.29. The overlap hides the seam between the two parts, and the factor a stretches both
        // alike.
        k.Rod({0, -0.145f * a, 0}, l.bones ? 0.02f : 0.05f * t, 0.3f * a, sleeve, V(0.0f), 8);
        AddPart(rig, arm, k);
    }
    // The forearm is bare skin unless the figure wears a dress or a helmet, where the sleeve runs
    // down to the hand. For a skeleton both colours are bone.
    for (Joint elbow : {Joint::ElbowL, Joint::ElbowR}) {
        k.Rod({0, -0.13f * a, 0}, l.bones ? 0.018f : 0.042f * t, 0.27f * a,
              l.dress || l.hat == Hat::Helmet ? sleeve : l.skin, V(0.0f), 8);
        k.Ball({0, -0.29f * a, 0.01f}, l.bones ? 0.03f : 0.048f, l.skin, {0.8f, 1.2f, 1.0f}, 8);
        if (l.arms > 1.1f)  // long fingers
            for (int f = -1; f <= 1; ++f) k.Box({0.02f * float(f), -0.36f * a, 0.02f}, {0.012f, 0.1f, 0.012f}, l.skin);
        if (l.stitches)  // straw out of the cuffs
            for (int f = -2; f <= 2; ++f) k.Box({0.015f * float(f), -0.3f * a, 0.0f}, {0.008f, 0.12f, 0.008f}, l.trim, {0, 0, 15.0f * float(f)});
        // The staff lies along z in the forearm's space and moves with the right elbow. Its far
        // end is at 0.06 + 0.85 = 0.91, where the glowing ball sits.
        if (l.staff && elbow == Joint::ElbowR) {
            k.Rod({0, -0.3f * a, 0.06f}, 0.018f, 1.7f, V(0.3f, 0.2f, 0.1f), {90, 0, 0}, 6);
            AddPart(rig, elbow, k);
            k.Ball({0, -0.3f * a, 0.92f}, 0.06f, V(0.4f, 0.7f, 1.0f), V(1.0f), 8);
            AddPart(rig, elbow, k, V(0.3f, 0.6f, 1.0f));
            // The arm and the ball have both been added by now; going on to the call below would
            // add one more part with no shapes in it.
            continue;
        }
        AddPart(rig, elbow, k);
    }
    // Legs under a dress are drawn in the skin colour, as the skirt stands in for trousers. The
    // rods are 0.45 and 0.43 long against joints 0.44 apart, enough to cover the knee.
    AddLegs(rig, k,
            {-0.22f, l.bones ? 0.022f : 0.07f * t, 0.45f, -0.21f, l.bones ? 0.022f : 0.055f * t, 0.43f,
             l.dress ? l.skin : l.trousers, {0, -0.44f, 0.05f},
             l.bones ? V(0.07f, 0.03f, 0.18f) : V(0.1f, 0.06f, 0.25f), l.shoes},
            {Joint::LegL, Joint::LegR}, {Joint::KneeL, Joint::KneeR});
    return rig;
}

// The quadruped flag sends this rig to the four-legged poses. The front legs hang from the Root,
// so a pose that bends the Spine, here the neck, lowers the head to eat without lifting the front
// feet.
CharacterRig Dog() {
    CharacterRig rig;
    rig.quadruped = true;
    const V fur{0.16f, 0.11f, 0.08f}, dark{0.07f, 0.05f, 0.04f}, teeth{0.92f, 0.9f, 0.8f};
    SetSkeleton(rig, {.hips = {0, 0.58f, 0},
                      .spine = {0, 0.08f, 0.36f},
                      .head = {0, 0.14f, 0.12f},
                      .jaw = {0, -0.07f, 0.1f},
                      .shoulderParent = Joint::Root,
                      .shoulder = {0.11f, -0.08f, 0.3f},
                      .elbow = 0.24f,
                      .hip = {0.11f, -0.06f, -0.3f},
                      .knee = 0.24f,
                      .tail = {0, 0.1f, -0.4f}});

    ModelKit k;
    k.Box({0, 0, 0}, {0.3f, 0.3f, 0.78f}, fur);
    k.Box({0, 0.08f, 0.22f}, {0.34f, 0.3f, 0.34f}, fur * 1.1f);   // the chest
    k.Box({0, 0.17f, 0.0f}, {0.06f, 0.06f, 0.7f}, dark);            // a ridge of hackles
    AddPart(rig, Joint::Root, k);
    // This short neck is all that the Spine joint carries itself; the head follows it as a child
    // joint.
    k.Box({0, 0.06f, 0.02f}, {0.18f, 0.22f, 0.2f}, fur);
    AddPart(rig, Joint::Spine, k);
    k.Box({0, 0.02f, 0}, {0.22f, 0.2f, 0.24f}, fur);
    k.Box({0, -0.03f, 0.17f}, {0.13f, 0.09f, 0.16f}, fur * 0.9f);   // the snout
    k.Box({0, 0.0f, 0.255f}, {0.05f, 0.04f, 0.02f}, dark);          // the nose
    for (float s : {-1.0f, 1.0f}) k.Box({s * 0.08f, 0.14f, -0.04f}, {0.05f, 0.1f, 0.04f}, dark, {0, 0, s * 20.0f});
    // Upper fangs.
    for (float s : {-1.0f, 1.0f}) k.Box({s * 0.04f, -0.085f, 0.22f}, {0.015f, 0.03f, 0.015f}, teeth);
    AddPart(rig, Joint::Head, k);
    // The eyes get their own part so that the red emission does not light the fur.
    for (float s : {-1.0f, 1.0f}) k.Ball({s * 0.06f, 0.06f, 0.1f}, 0.02f, V(1.0f, 0.15f, 0.05f), V(1.0f), 6);
    AddPart(rig, Joint::Head, k, V(0.9f, 0.1f, 0.03f));
    // The lower jaw: its x rotation opens the mouth.
    k.Box({0, -0.015f, 0.08f}, {0.11f, 0.035f, 0.17f}, fur * 0.8f);
    k.Box({0, 0.0f, 0.08f}, {0.09f, 0.01f, 0.15f}, V(0.45f, 0.08f, 0.08f));
    for (float s : {-1.0f, 1.0f}) k.Box({s * 0.035f, 0.015f, 0.15f}, {0.012f, 0.025f, 0.012f}, teeth);
    // The jaw's shapes run forward from the joint, which makes it a hinge at the back: a positive
    // x rotation moves the front teeth down.
    AddPart(rig, Joint::Jaw, k);
    AddLegs(rig, k, {-0.12f, 0.055f, 0.26f, -0.11f, 0.04f, 0.24f, fur, {0, -0.23f, 0.03f}, {0.08f, 0.04f, 0.11f}, dark},
            {Joint::ArmL, Joint::ArmR, Joint::LegL, Joint::LegR}, {Joint::ElbowL, Joint::ElbowR, Joint::KneeL, Joint::KneeR});
    // Modelled upright from its joint. The tail angle of -35 in the poses leans it back, and the y
    // rotation wags it.
    k.Rod({0, 0.14f, 0}, 0.03f, 0.3f, fur, V(0.0f), 6);
    AddPart(rig, Joint::Tail, k);
    return rig;
}


// A white sheet over a tall shape: no legs, the arms only folds of the sheet, two dark holes
// for eyes and a mouth that the jaw stretches. It shares the humanoid's joints, so it walks
// and screams with the same poses.
CharacterRig Sheet(const Look& l) {
    // Called for the joints, the height scale and the opacity; the body it builds is thrown away.
    // That work is done once per kind, since ForKind keeps the result.
    CharacterRig rig = Humanoid(l);
    rig.parts.clear();
    ModelKit k;
    // From the head down to the floor, widening, with a ragged hem.
    for (int i = 0; i < 8; ++i) {
        // Heights run from 0.5 down to -0.9 and radii from 0.13 to 0.375. Rods 0.22 long at steps
        // of 0.2 overlap by 2 cm. The Spine joint is 1.03 m above the floor, so the lowest rod
        // ends about 2 cm above it and the hem covers the rest.
        float y = 0.5f - 0.2f * float(i), r = 0.13f + 0.035f * float(i);
        k.Rod({0, y, 0}, r, 0.22f, l.skin * (1.0f - 0.02f * float(i)), V(0.0f), 14);
    }
    // Ten pieces 36 degrees apart, turned outwards and staggered by up to 8 cm.
    for (int i = 0; i < 10; ++i) {
        float a = kTau * float(i) / 10.0f;
        k.Box({0.4f * std::sin(a), -1.02f - 0.04f * float(i % 3), 0.4f * std::cos(a)}, {0.16f, 0.14f, 0.02f}, l.skin * 0.95f,
              {0, glm::degrees(a), 0});
    }
    // The whole sheet hangs from the Spine and leans with it. The leg joints carry no parts, so
    // the leg angles of a walk change nothing visible.
    AddPart(rig, Joint::Spine, k);
    k.Ball({0, 0.14f, 0}, 0.15f, l.skin, {1.0f, 1.15f, 1.0f}, 12);
    AddPart(rig, Joint::Head, k);
    for (float sd : {-1.0f, 1.0f}) k.Ball({sd * 0.055f, 0.17f, 0.13f}, 0.035f, V(0.01f), {1.0f, 1.4f, 0.5f}, 8);
    AddPart(rig, Joint::Head, k, V(0.0f));
    // The jaw's vertical scale stretches this ball: at the 8 of a scream its half height of 3 cm
    // becomes 24 cm.
    k.Ball({0, -0.01f, 0.02f}, 0.03f, V(0.01f), {1.3f, 1.0f, 0.4f}, 8);
    AddPart(rig, Joint::Jaw, k);
    for (Joint arm : {Joint::ArmL, Joint::ArmR}) {
        k.Box({0, -0.2f, 0.02f}, {0.1f, 0.45f, 0.05f}, l.skin * 0.97f);
        AddPart(rig, arm, k);
    }
    // The lower fold hangs from the elbow, so the sleeves still bend with the humanoid poses.
    for (Joint elbow : {Joint::ElbowL, Joint::ElbowR}) {
        k.Box({0, -0.15f, 0.02f}, {0.12f, 0.35f, 0.04f}, l.skin * 0.95f);
        AddPart(rig, elbow, k);
    }
    return rig;
}

// A four-legged beast other than the dog: a giant rat, the ocel (a lean cat with huge
// shining eyes) or the scorpion (low and wide, claws ahead, its tail curled over its back).
enum class Beast { Rat, Ocel, Scorpion };

CharacterRig BeastRig(Beast kind) {
    CharacterRig rig;
    rig.quadruped = true;
    // Exactly one of these is true. The chained choices below test some of them and let the last
    // value stand for the remaining beast, so a fourth kind would silently take those last values.
    const bool rat = kind == Beast::Rat, cat = kind == Beast::Ocel, scorpion = kind == Beast::Scorpion;
    const V fur = rat ? V(0.28f, 0.24f, 0.2f) : cat ? V(0.12f, 0.11f, 0.13f) : V(0.32f, 0.2f, 0.08f);
    const V dark = fur * 0.45f, pink{0.75f, 0.45f, 0.45f};
    const V eyes = rat ? V(1.0f, 0.1f, 0.05f) : cat ? V(0.2f, 1.0f, 0.3f) : V(0.9f, 0.05f, 0.05f);
    // The hip is the height of the body's centre and len half the distance between the neck and
    // tail ends.
    const float hip = scorpion ? 0.32f : cat ? 0.62f : 0.5f, len = scorpion ? 0.5f : rat ? 0.42f : 0.36f;
    rig.heightScale = scorpion ? 0.9f : 1.0f;
    // Two leg segments of 45% of the hip height reach the floor: for the ocel 0.62 - 0.05 - 2 *
    // 0.279 leaves 0.012, about half the thickness of its paw.
    const float spread = scorpion ? 0.3f : 0.12f, leg = hip * 0.45f;
    SetSkeleton(rig, {.hips = {0, hip, 0},
                      .spine = {0, 0.04f, len},
                      .head = {0, scorpion ? 0.0f : 0.12f, 0.14f},
                      .jaw = {0, -0.06f, 0.1f},
                      .shoulderParent = Joint::Root,
                      .shoulder = {spread, -0.05f, len * 0.8f},
                      .elbow = leg,
                      .hip = {spread, -0.05f, -len * 0.8f},
                      .knee = leg,
                      .tail = {0, 0.05f, -len - 0.05f}});

    ModelKit k;
    if (scorpion) {
        // A plated body of overlapping segments, and two more pairs of legs fixed to it.
        for (int i = 0; i < 5; ++i)
            k.Ball({0, 0.0f, len - 0.24f * float(i)}, 0.2f - 0.015f * float(i), fur * (i % 2 ? 0.9f : 1.0f), {1.5f, 0.45f, 0.8f}, 10);
        // These legs are part of the Root's mesh and stay still; the four that step are added with
        // AddLegs further down.
        for (float sd : {-1.0f, 1.0f})
            for (float z : {0.1f, -0.15f}) {
                k.Rod({sd * 0.36f, -0.05f, z}, 0.03f, 0.36f, dark, {0, 0, sd * 60.0f}, 6);
                k.Rod({sd * 0.52f, -0.2f, z}, 0.025f, 0.3f, dark, {0, 0, sd * 10.0f}, 6);
            }
    } else {
        // One ball stretched along z. For the rat it reaches 0.22 * 2.4 = 0.53 each way, past the
        // neck joint at 0.42 and the tail joint at 0.47, so the joins are buried in the body.
        k.Ball({0, 0.0f, 0}, 0.22f, fur, {cat ? 0.7f : 1.0f, cat ? 0.85f : 0.9f, rat ? 2.4f : 2.2f}, 12);
        if (rat) k.Box({0, 0.17f, -0.1f}, {0.05f, 0.05f, 0.5f}, dark);  // bristles down the back
    }
    AddPart(rig, Joint::Root, k);
    if (scorpion) {
        // The claws: an arm and an open pincer on each side.
        for (float sd : {-1.0f, 1.0f}) {
            // The claws hang from the Spine joint, so they rise and fall with the neck angle when
            // the beast attacks or eats.
            k.Rod({sd * 0.2f, 0.0f, 0.12f}, 0.035f, 0.3f, fur, {60, 0, sd * 40.0f}, 8);
            k.Ball({sd * 0.3f, 0.02f, 0.32f}, 0.07f, fur, {1.0f, 0.7f, 1.6f}, 8);
            k.Box({sd * 0.27f, 0.02f, 0.45f}, {0.03f, 0.03f, 0.14f}, dark, {0, sd * 15.0f, 0});
            k.Box({sd * 0.34f, 0.02f, 0.45f}, {0.03f, 0.03f, 0.14f}, dark, {0, -sd * 15.0f, 0});
        }
    } else {
        k.Ball({0, 0.04f, 0.02f}, 0.15f, fur, {cat ? 0.8f : 1.0f, 1.0f, 1.1f}, 10);  // the chest
    }
    AddPart(rig, Joint::Spine, k);

    // The head: a long snout and round ears (rat), a short face and tall ears (ocel), or a
    // flat plate with many eyes (scorpion).
    if (scorpion) {
        k.Ball({0, 0, 0}, 0.11f, fur * 0.9f, {1.3f, 0.5f, 1.0f}, 8);
    } else if (rat) {
        k.Ball({0, 0, 0.02f}, 0.11f, fur, {0.9f, 0.85f, 1.5f}, 10);
        k.Ball({0, -0.02f, 0.18f}, 0.03f, pink, V(1.0f), 6);  // the nose
        for (float sd : {-1.0f, 1.0f}) {
            k.Ball({sd * 0.08f, 0.1f, -0.04f}, 0.06f, pink, {1.0f, 1.0f, 0.3f}, 8);
            for (int w = 0; w < 3; ++w) k.Box({sd * 0.09f, -0.02f + 0.01f * float(w), 0.15f}, {0.14f, 0.004f, 0.004f}, V(0.8f), {0, sd * 10.0f, 0});
        }
    } else {
        k.Ball({0, 0, 0}, 0.12f, fur, {1.0f, 0.9f, 0.95f}, 10);
        k.Ball({0, -0.03f, 0.09f}, 0.05f, fur, {1.0f, 0.8f, 0.8f}, 8);  // the muzzle
        for (float sd : {-1.0f, 1.0f})
            k.Rod({sd * 0.07f, 0.12f, -0.01f}, 0.035f, 0.12f, fur, {0, 0, -sd * 15.0f}, 4);  // tall pointed ears
    }
    // Closes the unlit head before the eyes are added, because the next part on this joint glows.
    AddPart(rig, Joint::Head, k);
    if (scorpion)
        for (int i = 0; i < 4; ++i) k.Ball({-0.045f + 0.03f * float(i), 0.05f, 0.08f}, 0.014f, eyes, V(1.0f), 6);
    else
        // Set into the front of the head: the rat's far forward on its long skull.
        for (float sd : {-1.0f, 1.0f})
            k.Ball({sd * (rat ? 0.045f : 0.05f), rat ? 0.05f : 0.03f, rat ? 0.125f : 0.09f}, cat ? 0.032f : 0.022f, eyes,
                   {1.0f, cat ? 1.3f : 1.0f, 0.6f}, 8);
    AddPart(rig, Joint::Head, k, eyes * 0.9f);
    // The lower jaw, with teeth (a rat's long incisors).
    k.Box({0, -0.01f, 0.05f}, {0.08f, 0.025f, 0.1f}, fur * 0.8f);
    // The teeth stand on the lower jaw and swing down with it; the rat's are twice as long as the
    // others and further forward.
    for (float sd : {-1.0f, 1.0f}) k.Box({sd * 0.012f, 0.015f, rat ? 0.14f : 0.09f}, {0.01f, rat ? 0.04f : 0.02f, 0.01f}, V(0.9f, 0.85f, 0.6f));
    AddPart(rig, Joint::Jaw, k);

    const float legR = scorpion ? 0.03f : rat ? 0.035f : 0.03f;
    // Both rods are as long as the joint spacing, and the upper one is 30% thicker. With six sides
    // each, they are coarser than the default of eight.
    AddLegs(rig, k,
            {-leg * 0.5f, legR * 1.3f, leg, -leg * 0.5f, legR, leg, scorpion ? dark : fur, {0, -leg, 0.03f},
             {0.05f, 0.02f, 0.08f}, rat ? pink : dark, 6},
            {Joint::ArmL, Joint::ArmR, Joint::LegL, Joint::LegR}, {Joint::ElbowL, Joint::ElbowR, Joint::KneeL, Joint::KneeR});
    if (scorpion) {
        // Segments rising behind and curling forward over the back, a glowing sting at the end.
        V at{0, 0.0f, 0};
        // The direction starts at 20 degrees, nearly straight back, and gains 26 per segment: 20,
        // 46, 72, 98, 124, 150, 176. Past 90 it turns forward, so the tail curls over the body.
        // After seven steps of 0.12 the end is about 0.53 above and 0.07 ahead of the joint.
        float angle = 20.0f;
        for (int i = 0; i < 7; ++i) {
            k.Ball(at, 0.07f - 0.005f * float(i), fur, {1.0f, 1.0f, 1.3f}, 8);
            float a = glm::radians(angle);
            // The ball is placed before the step, so the first one covers the joint and the final
            // value of at lies one step past the last ball, where the sting goes.
            at += V(0, std::sin(a), -std::cos(a)) * 0.12f;
            angle += 26.0f;
        }
        AddPart(rig, Joint::Tail, k);
        k.Rod(at + V(0, -0.02f, 0.04f), 0.02f, 0.1f, V(0.8f, 0.7f, 0.2f), {60, 0, 0}, 6);
        // A separate part, so that the sting glows and the tail does not.
        AddPart(rig, Joint::Tail, k, V(0.6f, 0.5f, 0.1f));
    } else {
        // A rat's bare, long tail; the ocel's held up.
        k.Rod({0, cat ? 0.22f : -0.05f, cat ? 0.0f : -0.3f}, cat ? 0.03f : 0.018f, cat ? 0.45f : 0.65f, rat ? pink : fur,
              cat ? V(0.0f) : V(80, 0, 0), 6);
        AddPart(rig, Joint::Tail, k);
    }
    return rig;
}

}  // namespace

// Builds a rig on first use and returns the stored one afterwards. References into a std::map
// survive later insertions, so callers may hold on to the result. The map has no lock, so calls
// must not overlap between threads.
const CharacterRig& CharacterRig::ForKind(const std::string& kind) {
    static std::map<std::string, CharacterRig> rigs;
    // The key is the kind as written, while the choice below uses lower case: "Dog" and "dog" look
    // alike but are built and stored separately.
    auto it = rigs.find(kind);
    if (it != rigs.end()) return it->second;
    std::string k = Lower(kind);
    // Names compared here have a body of their own. Anything else ends up as a humanoid, so a
    // misspelt kind still gives a figure.
    CharacterRig rig = k == "dog"                              ? Dog()
                       : k == "rat"                            ? BeastRig(Beast::Rat)
                       : k == "ocelmonster"                    ? BeastRig(Beast::Ocel)
                       : k == "scorpion"                       ? BeastRig(Beast::Scorpion)
                       : k == "ghostw" || k == "meandergirl"   ? Sheet(LookFor(kind))
                                                               : Humanoid(LookFor(kind));
    return rigs.emplace(kind, std::move(rig)).first->second;
}

// Appends to out without clearing it, so the parts of several figures can be gathered in one list.
void CharacterRig::Place(const CharacterPose& pose, const glm::mat4& root, float s, std::vector<FigurePart>& out) const {
    std::array<glm::mat4, kJointCount> m;
    // The scale stands to the left of the pose's offset, so offsets grow with the figure: the 0.12
    // m lift of a dead body becomes 0.137 at a scale of 1.139. The pose's root rotation turns
    // about the figure's origin, not about the hips.
    glm::mat4 base = root * glm::scale(glm::mat4(1.0f), glm::vec3(s)) *
                     ModelKit::Placement(pose.rootOffset, glm::vec3(1.0f), pose.rootRotation);
    for (int j = 0; j < kJointCount; ++j) {
        const JointDef& d = joints[size_t(j)];
        // Reads a matrix computed earlier in this loop, so a parent must have a lower index than
        // its children. A new joint in the wrong place would read an unset matrix.
        glm::mat4 parent = j == 0 ? base : m[size_t(d.parent)];
        // A joint's scale passes on to its children along with its rotation. The Jaw has no
        // children, so opening the mouth stretches nothing else.
        m[size_t(j)] = parent * ModelKit::Placement(d.offset, pose.scale[size_t(j)], pose.rotation[size_t(j)]);
    }
    for (const Part& p : parts) {
        FigurePart d;
        d.mesh = p.mesh;
        d.model = m[size_t(p.joint)];
        // Multiplies whatever emission a part has, so the staff's ball and the scorpion's sting
        // brighten with the eyes; parts with zero emission stay dark.
        d.emission = p.emission * pose.eyeGlow;
        d.faceTexture = p.faceTexture;
        out.push_back(std::move(d));
    }
}

}  // namespace ocels
