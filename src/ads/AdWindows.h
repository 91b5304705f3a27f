#pragma once

/// When interstitials may show: one chance per window of real time since start-up. One record
/// for the whole run, carried by the boot scene's advert start-up.
struct AdWindows {
  int displayTimeSeconds = 300;  ///< length of one advert window, s of real time
  int timesDisplayed = 0;        ///< the last window whose chance was used
};
