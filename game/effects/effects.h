#pragma once
// Ready-made animation recipes: jelly squashes, shakes, bounces, a rocking
// jump, a pulsing indication, a delayed show and a grid shake. Each call
// builds one action from the engine's primitives and starts it on the node at
// once, alongside whatever the node already runs; nothing is remembered.
//
// Scales are absolute and mostly in layout units: X = POSX, Y = POSY and
// M = their mean. "Square" members end at (X, Y), "Circle" members at M, to
// match how a screen scaled the node when it placed it.

namespace ze {
class Node;
}

namespace zanthorel {

class Effects {
public:
    Effects() = delete;

    // a: each scale step (the jump takes 2a); b: delay before the start.
    static void BouncingJelly(ze::Node* node, float a, float b);
    static void BouncingJelly_Square(ze::Node* node, float a, float b);
    static void BouncingJelly_Circle(ze::Node* node, float a, float b);

    // a: spring-back under ease back-out; b: the squash.
    static void SmartJelly(ze::Node* node, float a, float b);
    static void SmartJelly_Square(ze::Node* node, float a, float b);
    static void SmartJelly_Circle(ze::Node* node, float a, float b);

    // a: each step; b unused. SimpleJelly uses plain scales and ends at 1.0.
    static void SimpleJelly(ze::Node* node, float a, float b);
    static void ShakingJelly(ze::Node* node, float a, float b);
    static void ShakingJelly_Square(ze::Node* node, float a, float b);
    static void ShakingJelly_Circle(ze::Node* node, float a, float b);
    static void ShakingJelly_Circle_Inner(ze::Node* node, float a, float b);

    // a: spring-back under ease back-out; b: the stretch. _inner uses plain scales.
    static void ShakingJelly_Square_inner(ze::Node* node, float a, float b);
    static void ShakingJelly_Square_menu(ze::Node* node, float a, float b);

    // Forever: a pause of b, then two rocking jumps of a each.
    static void Jumping_Circle(ze::Node* node, float a, float b);
    // Forever: a pause of b, grow in a, shrink back in a.
    static void Indication_Square(ze::Node* node, float a, float b);
    static void Indication_Square1(ze::Node* node, float a, float b);
    static void Indication_Circle(ze::Node* node, float a, float b);

    // Shows the node after b seconds; a unused.
    static void Visible_Effect(ze::Node* node, float a, float b);
    // A grid shake of a seconds; b unused.
    static void Shaky(ze::Node* node, float a, float b);
};

} // namespace zanthorel
