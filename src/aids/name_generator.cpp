/*
 * Invents code-page-936 names from two sources of chance. counterRandom mixes the tick counter
 * into a range, for the random characters and for the surname draw. The RandomSource's uniform
 * draw picks how many characters a name has. A surname is a two-byte slice of the pool encoded
 * from kSurnames, taken at an odd byte position so that it always starts on a character boundary.
 * personName and placeName join these byte pairs, and callers decode them back to text.
 */
#include "aids/name_generator.h"

#include "core/gbk_codec.h"
#include "core/random_source.h"

namespace {

constexpr char16_t kSurnames[] =
    u"赵钱孙李周吴郑王冯陈褚卫蒋沈韩杨朱秦尤许何吕施张孔曹严华金魏陶姜戚谢邹喻柏水窦章云苏潘葛奚范彭郎"
    u"鲁韦昌马苗凤花方俞任袁柳酆鲍史唐费廉岑薛雷贺倪汤滕殷罗毕郝邬安常乐于时傅皮卞齐康伍余元卜顾孟平黄"
    u"和穆萧尹姚邵湛汪祁毛禹狄米贝明臧计伏成戴谈宋茅庞熊纪舒屈项祝董梁杜阮蓝闵席季麻强贾路娄危江童颜郭"
    u"梅盛林刁钟徐邱骆高夏蔡田樊胡凌霍虞万支柯昝管卢莫柯房裘缪干解应宗丁宣贲邓郁单杭洪包诸左石崔吉钮龚"
    u"程嵇邢滑裴陆荣翁荀羊于惠甄曲家封芮羿储靳汲邴糜松井段富巫乌焦巴弓牧隗山谷车侯宓蓬全郗班仰秋仲伊宫"
    u"宁仇栾暴甘钭历戎祖武符刘景詹束龙叶幸司韶郜黎蓟溥印宿白怀蒲邰从鄂索咸籍赖卓蔺屠蒙池乔阳郁胥能苍双"
    u"闻莘党翟谭贡劳逄姬申扶堵冉宰郦雍却璩桑桂濮牛寿通边扈燕冀浦尚农温别庄晏柴瞿阎充慕连茹习宦艾鱼容向"
    u"古易慎戈廖庾终暨居衡步都耿满弘匡国文寇广禄阙东欧殳沃利蔚越夔隆师巩厍聂晁勾敖融冷訾辛阚那简饶空曾"
    u"毋沙乜养鞠须丰巢关蒯相查后荆红游竺权逮盍益桓公";

// Twice the character count of kSurnames, since each character encodes to two bytes;
// surnamePosition maps a draw of exactly this value to the last character.
constexpr int kPoolBytes = 814;

}  // namespace

NameGenerator::NameGenerator(RandomSource &random)
    : random_(random)
{
}

const QByteArray &NameGenerator::surnamePool()
{
    // Encoded once, on first use; every position below indexes into these bytes, not into
    // kSurnames.
    static const QByteArray pool = GbkCodec::encode(QStringView(kSurnames));
    return pool;
}

const QStringList &NameGenerator::placeSuffixes()
{
    static const QStringList suffixes = [] {
        const char16_t *const names[] = {
            u"山", u"海", u"湖", u"洞", u"江", u"河", u"峰", u"岭", u"沟", u"园", u"口", u"国", u"省", u"市",
            u"区", u"县", u"乡", u"村", u"院", u"小学", u"中学", u"大学", u"学院", u"次元", u"界", u"系", u"星",
            u"草原", u"沙漠", u"森林", u"雨林", u"书院", u"道馆", u"武馆", u"苑", u"饭店", u"旅馆", u"商场",
            u"站", u"哨卡", u"基地", u"里 ", u"巷", u"港", u"海峡", u"沙滩", u"",
        };
        QStringList list;
        for (const char16_t *name : names)
            list << QString::fromUtf16(name);
        return list;
    }();
    return suffixes;
}

int NameGenerator::counterRandom(quint64 counter, int low, int high)
{
    if (high < low)
        return 0;
    // Example: counter 5 gives 5 × 23 + 7 = 122; for the range 1 to 814 the span is 814, and 122
    // mod 814 + 1 = 123. Only the low 32 bits of the counter count, and the product wraps.
    const quint32 mixed = quint32(counter) * 23u + 7u;  // wraps modulo 2^32
    // Computed in 64 bits so that a span as wide as the whole int range cannot overflow.
    const quint64 span = quint64(qint64(high) - qint64(low) + 1);
    return int(qint64(mixed % span) + low);
}

int NameGenerator::counterRandom(int low, int high)
{
    return counterRandom(random_.tickCount(), low, high);
}

QByteArray NameGenerator::randomHanzi()
{
    // counterRandom(38, 80) gives 38 to 80, so each byte lies between 176 and 218, that is 0xB0 to
    // 0xDA.
    const int lead = 256 - counterRandom(38, 80);
    const int trail = 256 - counterRandom(38, 80);
    const char bytes[] = {char(lead), char(trail)};
    return QByteArray(bytes, 2);
}

int NameGenerator::surnamePosition(int draw)
{
    if (draw % 2 != 0)
        return draw;
    // Example: a draw of 2 becomes 3, 123 stays 123, and 814 becomes 813, the start of the last
    // character.
    return draw == kPoolBytes ? kPoolBytes - 1 : draw + 1;
}

QByteArray NameGenerator::surnameAt(int position)
{
    // Positions are 1-based, hence the − 1: position 123 takes bytes 122 and 123, which hold the
    // pool's 62nd character.
    return surnamePool().mid(position - 1, 2);
}

QByteArray NameGenerator::surname()
{
    return surnameAt(surnamePosition(counterRandom(1, kPoolBytes)));
}

QByteArray NameGenerator::personName()
{
    QByteArray name = surname();
    // The given name's length comes from the RandomSource, not from the tick counter.
    const int given = random_.uniform(1, 2);
    for (int i = 0; i < given; ++i)
        name += randomHanzi();
    return name;
}

QByteArray NameGenerator::placeName(const QByteArray &suffix)
{
    QByteArray name;
    const int length = random_.uniform(1, 3);
    for (int i = 0; i < length; ++i)
        name += randomHanzi();
    return name + suffix;
}
