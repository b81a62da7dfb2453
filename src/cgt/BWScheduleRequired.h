// Whether a CGT schedule must accompany the return: the schedule record (worksheet kind
// 2224, record 1) shows total gains (720) or losses (729) above 10000, and the capital
// gains were not entered directly (method letter 2624 is not "D").
#pragma once

bool BWScheduleRequired();
