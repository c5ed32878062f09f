// The player's own files, which a logout removes; the device's stay.
#pragma once

namespace zandrel {

class RecordPurchaseHistoryTxtModel;

// Removes each of the player's files under AccountData/. One that can't be removed doesn't keep the others; one that
// stays is told as a save that failed, and the answer is false. Another user's file at one of the player's names is
// told before any is removed, and keeps them all.
bool DeletePlayerFiles(const RecordPurchaseHistoryTxtModel& purchases);

}  // namespace zandrel
