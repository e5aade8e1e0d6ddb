"""The enemies in Brazilian Portuguese. An elite twin has a name of its own and shares what its regular kind is and does."""

from bestiary import EVERY_KIND
from tablekit import write

NAMES = {
    11001: "Meteorito", 12001: "Rocha de Magma", 11002: "Estrela Partida", 12002: "Estrela Nova",
    11003: "Meteorito de Fogo", 12003: "Meteoro Fogo-Fátuo", 11004: "Cubo Cósmico", 12004: "Cubo de Pandora",
    11005: "Drone Batedor", 12005: "Drone Supervisor", 21001: "Besouro Espinhoso", 22001: "Besouro Espinho de Ferro",
    21002: "Ferrão Mutante", 22002: "Rainha Ferrão", 21003: "Morcego Mutante", 22003: "Morcego de Sangue",
    21004: "Caçadora de Seda", 22004: "Viúva de Seda", 21005: "Biocarrapato", 22005: "Biocarrapato Inchado",
    31001: "Escavadeira", 32001: "Perfuradora de Núcleo", 31002: "Drone Saqueador", 32002: "Ás Saqueador",
    31003: "Caça Sombrio", 32003: "Caça Eclipse", 31004: "Ceifador", 32004: "Colheitador Sinistro", 31005: "Quebra-Minério",
    41001: "Entidade Conflitante", 42001: "Entidade Discordante", 41002: "Vírus de Energia", 42002: "Vírus de Sobrecarga",
    41003: "Vírus Veloz", 42003: "Vírus Febril", 41004: "Vírus Fantasma", 42004: "Vírus Espectral", 51001: "Peixe Veloz",
    52001: "Peixe Correnteza", 51002: "Peixe Lâmina de Osso", 52002: "Peixe Lâmina de Sangue", 51003: "Caranguejo Blindado",
    52003: "Caranguejo-Rei", 51004: "Peixe-Pescador Abissal", 52004: "Peixe-Pescador da Fossa", 13001: "Golem Alienígena",
    13002: "Cometa Cortante", 23001: "Louva-a-Deus Blindado", 23002: "Mariposa Miragem", 33001: "Espectro",
    33002: "Nave Quebra-Minério", 43001: "Patógeno", 43002: "Estrela Rejuvenescedora", 53001: "Lula Mutante",
}

# What a kind is and what it does in battle.
TEXTS = {
    11001: ("Um pedaço de rocha em rota de colisão.",
            "Colide com a cúpula. Quanto mais rachado, mais suave ele pousa."),
    11002: ("Uma estrela frágil cheia de rancor.", "Colide com a cúpula. Quebra em estilhaços quando é abatida."),
    11003: ("Queima pelo caminho, mas nunca o bastante.", "Muito rápido. Colide com a cúpula."),
    11004: ("Há algo trancado lá dentro, e cada golpe afrouxa a tampa.",
            "Cresce ao ser atingido e depois colide mais forte. Termine o que começou."),
    11005: ("Uma sonda antiga que ainda se reporta a ninguém.", "Solta bombas. Some a cada poucos segundos."),
    21001: ("Só casca e nenhuma educação.", "Morde a cúpula."),
    21002: ("Nunca viaja sem seus filhotes.", "Deixa os filhotes para trás ao morrer."),
    21003: ("Caça guinchando, num lugar sem som.", "Voa de um lado a outro e cospe de longe."),
    21004: ("Ninguém descobriu de onde pende o seu fio.",
            "Sobe para fora do alcance quando ferida. Não pode ser atordoada."),
    21005: ("Um saco ambulante de remédios, para o lado errado.", "Cura os inimigos em volta ao estourar."),
    31001: ("Uma máquina de mineração que achou algo melhor para cavar.", "Lenta e resistente. Perfura a cúpula."),
    31002: ("Um drone rebelde barato que ziguezagueia e abre fogo.", "Atira de longe."),
    31003: ("Quando você o vê, ele já mirou.", "Fica furtivo até abrir fogo."),
    31004: ("A canhoneira dos rebeldes. Vem buscar o que sobrar.", "Atira forte de muito longe."),
    31005: ("Uma broca com motor e sem freios.", "Colide com a cúpula. Pode ser abatida."),
    41001: ("Dois germes num só corpo. Só concordam sobre você.", "Chicoteia a cúpula."),
    41002: ("Guarda cada choque que já levou.", "Protege os inimigos em volta ao morrer."),
    41003: ("A pressa dele é contagiosa.", "Cria um campo que acelera os inimigos dentro dele."),
    41004: ("Nenhum teste jamais o detectou, nem os amigos dele.",
            "Atira, e cria um campo que esconde os inimigos dentro dele."),
    51001: ("Nada no vento solar em arrancadas repentinas.", "Dispara para a frente a cada poucos segundos."),
    51002: ("Foi devorado há muito tempo, e não perdoou ninguém.", "Acelera a cada curva."),
    51003: ("Protege o enxame atrás das pinças.", "Bloqueia tiros perfurantes até chegar à cúpula."),
    51004: ("Quando a luz se apaga, ele continua vindo.", "Se esconde quando muito ferido. Não pode ser queimado."),
    13001: ("Uma montanha que não sabe quando foi derrotada.", "Arremessa rochas, e se divide duas vezes."),
    13002: ("Cortou três luas sem desacelerar.",
            "Não pode ser desacelerado nem atordoado. Seu impacto não pode ser bloqueado."),
    23001: ("Faz uma reverência antes de começar.",
            "Bloqueia tiros perfurantes. Ataca a cúpula muito rápido."),
    23002: ("Olhe para as asas dela e você vai errar.", "Quando ferida, cria um campo em que os inimigos se esquivam."),
    33001: ("Um piloto rebelde que saltou uma vez a mais.", "Se teleporta ao ser atingido e volta com um escudo."),
    33002: ("Quebra asteroides para viver. Sua cúpula é um dia de folga.",
            "Lança brocas, mais rápido quanto mais danificada está."),
    43001: ("Quase só boca.", "Se cura a cada mordida."),
    43002: ("O que você corta volta a crescer, em todos.", "Quando ferida, para para curar os inimigos em volta."),
    53001: ("Ataca, cega você e some.", "Sua tinta enfraquece todas as suas unidades por um tempo."),
}


def rows():
    for kind in EVERY_KIND:
        texts = TEXTS.get(kind.uid) or TEXTS.get(kind.uid - 1000)
        if kind.uid in NAMES:
            yield {"key": f"Enemy_Name_{kind.uid}", "pt": NAMES[kind.uid]}
        if texts:
            yield {"key": f"Enemy_Desc_{kind.uid}", "pt": texts[0]}
            yield {"key": f"Enemy_Trait_{kind.uid}", "pt": texts[1]}


write(rows())
