/*
 * Evaluates curves by repeated blending and samples them into lists of points. Each higher degree
 * blends two curves of the degree below, so a change to the line formula reaches all three. Sample
 * serves the three list functions, while ArcPoints steps along the second-degree curve itself.
 */
#include "framework/library/bezier_utils.h"

namespace tarnwick::BezierUtils {
namespace {

std::vector<Vec2> Sample(int segmentNum, auto curve, auto... controls) {
  std::vector<Vec2> points;
  // Starting at 1 leaves out the start: 4 segments give t = 0.25, 0.5, 0.75 and 1. A count of 0 or
  // less gives an empty list.
  for (int i = 1; i <= segmentNum; ++i) {
    const Vec2 point =
        points.emplace_back(curve(static_cast<float>(i) / static_cast<float>(segmentNum), controls...));
    LogInfo(Format("({0:F2}, {1:F2})", point.x, point.y));
  }
  return points;
}

}  // namespace

Vec2 CalculateLineBezierPoint(float t, Vec2 p0, Vec2 p1) { return (1 - t) * p0 + t * p1; }

Vec2 CalculateCubicBezierPoint(float t, Vec2 p0, Vec2 p1, Vec2 p2) {
  // With x at 0, 2 and 8 and t = 0.5, the inner blends are 1 and 5, and the result is 3.
  return CalculateLineBezierPoint(t, CalculateLineBezierPoint(t, p0, p1),
                                  CalculateLineBezierPoint(t, p1, p2));
}

Vec2 CalculateThreePowerBezierPoint(float t, Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3) {
  return CalculateLineBezierPoint(t, CalculateCubicBezierPoint(t, p0, p1, p2),
                                  CalculateCubicBezierPoint(t, p1, p2, p3));
}

std::vector<Vec2> GetLineBeizerList(Vec2 start, Vec2 end, int segmentNum) {
  return Sample(segmentNum, CalculateLineBezierPoint, start, end);
}

std::vector<Vec2> GetCubicBeizerList(Vec2 start, Vec2 control, Vec2 end, int segmentNum) {
  return Sample(segmentNum, CalculateCubicBezierPoint, start, control, end);
}

std::vector<Vec2> GetThreePowerBeizerList(Vec2 start, Vec2 control1, Vec2 control2, Vec2 end,
                                          int segmentNum) {
  return Sample(segmentNum, CalculateThreePowerBezierPoint, start, control1, control2, end);
}

std::vector<Vec2> ArcPoints(Vec2 start, float height, Vec2 target) {
  constexpr int kPoints = 50;
  // The height is the control point's y coordinate, which the curve leans toward without reaching:
  // between ends at 0, a height of 10 peaks at 5.
  const Vec2 bend{(start.x + target.x) / 2, height};
  std::vector<Vec2> points(kPoints);
  // Unlike Sample, this includes the start, as t runs from 0 to 0.98.
  for (int i = 0; i < kPoints; ++i)
    points[i] = CalculateCubicBezierPoint(static_cast<float>(i) / kPoints, start, bend, target);
  return points;
}

}  // namespace tarnwick::BezierUtils
