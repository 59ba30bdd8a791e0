#include "ui/sequences/table.h"

using namespace Anim;

void addGrowthSequences(SequenceTable& table) {
    constexpr double f = op_frame;
    table["bezier_move"] = {moveTo({0, 0}, 0)};
    table["bezier_move_end"] = {fadeOut(f), callNamed("QZBezierEnd").after(1)};
    table["bezier_rotate"] = {turnBy(360, 0.5).endless(), zoomTo(0.3, 0.45).at(0.3), fadeTo(150, 0.45).at(0.3)};

    table["equip_strong_card"] = {shakeX(5, f).at(9 * f).repeated(5), shakeY(12, f).at(16 * f).repeated(2)};
    // The swirl turns by its degrees per thousandth of a frame, every thousandth of a frame: a blur, not a spin.
    table["equip_xunwo"] = {fadeIn(3 * f), turnBy(-385 / (18 * f / 1000), f / 1000).endless(),
                            zoomTo(2.27, 11 * f).at(3 * f).endless(), zoomTo(1.45, 12 * f).at(4 * f).endless(),
                            fadeOut(5 * f).at(12 * f)};
    table["equip_explode"] = {fadeIn(2 * f), zoomTo(6.5, 2 * f).at(f).endless(),
                              callNamed("QZChangeCardImage").at(3 * f)};
    table["equip_frame"] = {zoomTo(2, 2 * f).at(14 * f).endless(), fadeOut(0).at(17 * f).endless()};
    table["equip_frame_light"] = {fadeOut(0).endless()};
}
