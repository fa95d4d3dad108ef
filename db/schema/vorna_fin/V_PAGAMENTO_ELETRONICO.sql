-- Electronic-payment batches as the host's payment-sending screen lists them,
-- with the paying account's bank and layout and the batch totals.
CREATE OR REPLACE VIEW vorna_fin.v_pagamento_eletronico AS
SELECT p.sequencial_pagamento,
       p.codigo_empresa,
       e.razao_social                          AS razao_social_empresa,
       p.sequencial_conta_corrente,
       c.numero_conta,
       c.nome                                  AS nome_conta_corrente,
       a.codigo_agencia,
       a.codigo_banco,
       b.nome                                  AS nome_banco,
       b.leiaute_pagfor,
       lower(trim(b.remessa_pagamento_eletronico)) AS remessa_pagamento_eletronico,
       lower(trim(b.retorno_pagamento_eletronico)) AS retorno_pagamento_eletronico,
       p.numero_pagamento,
       p.data_pagamento,
       to_char(p.data_pagamento, 'YYYYMMDD')   AS data_pagamento_arquivo,
       p.tipo,
       p.situacao,
       CASE p.situacao WHEN 'A' THEN 'Aprovado' WHEN 'E' THEN 'Enviado' ELSE p.situacao END AS descricao_situacao,
       COALESCE(p.remessa_pix, 0)              AS remessa_pix,
       p.nome_arquivo,
       p.observacao,
       COALESCE((SELECT sum(i.valor) FROM vorna_fin.item_pagamento_eletronico i
                  WHERE i.sequencial_pagamento = p.sequencial_pagamento), 0)
     + COALESCE((SELECT sum(x.valor) FROM vorna_fin.item_pagamento_transferencia x
                  WHERE x.sequencial_pagamento = p.sequencial_pagamento), 0) AS valor_total,
       (SELECT count(*) FROM vorna_fin.item_pagamento_eletronico i
         WHERE i.sequencial_pagamento = p.sequencial_pagamento)
     + (SELECT count(*) FROM vorna_fin.item_pagamento_transferencia x
         WHERE x.sequencial_pagamento = p.sequencial_pagamento) AS qtde_itens
  FROM vorna_fin.pagamento_eletronico p
  JOIN vorna_fin.conta_corrente c ON c.sequencial_conta_corrente = p.sequencial_conta_corrente
  JOIN vorna_fin.agencia a        ON a.sequencial_agencia = c.sequencial_agencia
  JOIN vorna_fin.banco b          ON b.codigo_banco = a.codigo_banco
  LEFT JOIN vorna_fis.empresa e   ON e.codigo_empresa = p.codigo_empresa;
