// The player's own files, which a logout removes; the device's stay.
#pragma once

namespace zandrel {

class RecordPurchaseHistoryTxtModel;

// Removes each of the player's files under AccountData/. One that can't be removed doesn't keep the others; one that
// stays, such as another user's at one of the player's names, is told as a save that failed, and the answer is false.
bool DeletePlayerFiles(const RecordPurchaseHistoryTxtModel& purchases);

}  // namespace zandrel
