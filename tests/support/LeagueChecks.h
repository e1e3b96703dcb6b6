#pragma once

#include <string>

// Checks on a league's files that tests of several areas share.
namespace brellion::test {

// Whether a process is blocked on a lock of the file: the kernel lists each
// waiter after the lock it waits for, marked "->", with the file's inode.
bool someoneWaitsFor(const std::string& path);

// The first team whose statistics disagree with its played games and points in
// the season grid (games, points scored, points allowed), or empty when the
// files agree.
std::string filesDisagreement(const std::string& folder, const std::string& league);

// The first game the archive's current season and the schedule disagree on
// (archived but not played, played but not archived, another score), or empty
// when they agree.
std::string archiveDisagreement(const std::string& folder, const std::string& league);

}  // namespace brellion::test
