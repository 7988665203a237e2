#pragma once

#include <functional>

#include "game/prelude.h"

// The file in which saves travel to and from support: "save", a format byte, the application type,
// a kind, and then one length-prefixed block per record.
namespace game {

enum class SystemDataAnswer { Replace, Keep, Cancel };
enum class DownloadOutcome { NothingReceived, Cancelled, Applied, SystemReplaced };

Bytes PackAllRecords();

// Stores a container, or a bare game save as the first slot. `ask` is called when the download
// holds a system save too. Throws, before anything is written, when the data is not what it
// claims to be; also throws when a write fails. UI thread only.
DownloadOutcome ApplyDownload(ByteView data, const std::function<SystemDataAnswer()>& ask);

}  // namespace game
