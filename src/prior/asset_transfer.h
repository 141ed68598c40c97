// The transfer of the asset file and the depreciation data file.
#pragma once

#include <string_view>
#include <vector>

#include "prior/client_job.h"
#include "shared/activity.h"

namespace tax95 {

inline constexpr std::string_view kAssetExtension = "DP1";
inline constexpr std::string_view kDeprDataExtension = "DP3";

// Rolls last year's depreciation into the prior amounts. Assets keep their record numbers.
void TransferAssets(ClientJob& job);

// Keeps each activity's key, its code and one figure.
void TransferDeprData(ClientJob& job);

// Takes the activities, given by last year's numbers, out of both new files, and closes up the
// numbers of the later ones of each kind.
void RemoveActivities(ClientJob& job, const std::vector<ActivityKey>& activities);

}  // namespace tax95
