#pragma once

#include <vector>

#include "framework/prelude.h"

// Bezier curves of the first ("Line"), second ("Cubic") and third ("ThreePower") degree.
namespace tarnwick::BezierUtils {

Vec2 CalculateLineBezierPoint(float t, Vec2 p0, Vec2 p1);
Vec2 CalculateCubicBezierPoint(float t, Vec2 p0, Vec2 p1, Vec2 p2);
Vec2 CalculateThreePowerBezierPoint(float t, Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3);

// The end of each of the curve's segments, so not the start point. Each point is also logged.
std::vector<Vec2> GetLineBeizerList(Vec2 start, Vec2 end, int segmentNum);
std::vector<Vec2> GetCubicBeizerList(Vec2 start, Vec2 control, Vec2 end, int segmentNum);
std::vector<Vec2> GetThreePowerBeizerList(Vec2 start, Vec2 control1, Vec2 control2, Vec2 end, int segmentNum);

// The path of a lob that bends toward a world height midway. It stops 2% short of its target.
std::vector<Vec2> ArcPoints(Vec2 start, float height, Vec2 target);

}  // namespace tarnwick::BezierUtils
