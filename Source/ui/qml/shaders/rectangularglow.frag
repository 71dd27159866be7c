// A soft glow round a rounded rectangle: the alpha falls off with the distance from the
// rectangle, over glowRadius pixels, scaled by spread.
uniform lowp float qt_Opacity;
uniform highp vec2 itemSize;
uniform highp float glowRadius;
uniform highp float cornerRadius;
uniform highp float spread;
uniform lowp vec4 color;
varying highp vec2 qt_TexCoord0;

void main()
{
    highp vec2 pixel = qt_TexCoord0 * itemSize;
    highp vec2 halfInner = itemSize * 0.5 - vec2(glowRadius + cornerRadius);
    highp vec2 d = abs(pixel - itemSize * 0.5) - halfInner;
    highp float outside = length(max(d, 0.0)) + min(max(d.x, d.y), 0.0) - cornerRadius;
    highp float falloff = clamp(outside / max(glowRadius, 0.001), 0.0, 1.0);
    highp float alpha = pow(1.0 - falloff, 1.0 + 2.0 * (1.0 - spread));
    gl_FragColor = color * alpha * qt_Opacity;
}
