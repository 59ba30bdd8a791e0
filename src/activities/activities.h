#pragma once

// What the other features may use of the activities. The double-reward badges and the drop pop-up, which the features
// before and after them share, are in model/activities/.
