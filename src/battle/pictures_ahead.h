#pragma once

#include <string>
#include <vector>

/// Has the headers of every picture that the record of the fight may show read on other threads over the frames after
/// it has come, so that no frame of the fight reads a file to learn a size: the cards, their skills, buffs and numbers,
/// the entrances and the banners. The numbers' small pictures, which a heal shows over every card on one frame, are
/// decoded too.
void QZBatPreparePictures();

/// All of those pictures at once.
std::vector<std::string> QZBatPicturesOfRecord();
